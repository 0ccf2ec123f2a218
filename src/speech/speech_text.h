#pragma once

#include <QString>
#include <QStringList>

// What the read-aloud voice says for the texts on screen. The words are the
// screen's own, cleaned so a speech engine says them as a reader would.

// Markup removed, spaces collapsed, and the abbreviations of our banks spoken
// in full ("30mph" as "30 miles per hour", "MOT" as "M O T").
QString clean_for_speech(const QString& text);

// A question: "Look at the picture." first where one is shown, the question,
// the marking prompt, then each answer with its letter ("A: ..."). Answers that
// are pictures are named by their letters alone.
struct SpokenQuestion {
    QString question;
    QStringList answers; // the answers' texts in order; empty texts for picture answers
    QString prompt;      // "Mark 2 answers"; may be empty
    bool picture = false;
    bool picture_answers = false;
};
QString question_speech(const SpokenQuestion& q);

// A page of help or guidance: its title (when there is one) and its body.
QString page_speech(const QString& title, const QString& body);

// A Show me Tell me question, and its answer once shown.
QString showme_speech(const QString& question, const QString& answer);

// Lines of a page or panel in reading order (the results panel's verdict
// and what follows it); empty lines are left out.
QString lines_speech(const QStringList& lines);

// The text cut into short phrases (a few seconds of speech) at sentence ends,
// commas, colons and semicolons, and at a space in a long run of words, for an
// engine that is given a little at a time. Joined with spaces they give the
// text back.
QStringList speech_phrases(const QString& text);
