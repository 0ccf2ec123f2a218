#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// One timed line of a narration's captions.
struct CaptionCue {
    double start = 0; // seconds
    double end = 0;
    QString text;
};

// The captions of one narration, read from WebVTT: cues in order of start.
class CaptionTrack {
public:
    // Reads WebVTT text (UTF-8). A cue whose timing line does not read, or
    // whose end is not after its start, is left out; `problem` (when given)
    // says why the text is not WebVTT at all, and is cleared otherwise.
    static CaptionTrack parse(const QByteArray& vtt, QString* problem = nullptr);

    const QVector<CaptionCue>& cues() const { return cues_; }
    bool isEmpty() const { return cues_.isEmpty(); }
    // The cue showing at `seconds` (start inclusive, end exclusive); -1 for none.
    int cue_at(double seconds) const;
    // Its text, or empty between cues.
    QString text_at(double seconds) const;
    // End of the last cue; 0 when there is none.
    double last_end() const;

private:
    QVector<CaptionCue> cues_;
};

// "HH:MM:SS.mmm" or "MM:SS.mmm" to seconds; NaN when it is not a time.
double vtt_time_to_seconds(const QString& stamp);

// The caption resource of a media file: "A1.MP3" -> "A1.MP3.VTT"; the name
// may be the path of the played copy ("/tmp/.../orvandemoA1.MP3").
QString caption_resource_for(const QString& media_name);
