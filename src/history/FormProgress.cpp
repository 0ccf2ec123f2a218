/*
 * Shows one profile's learning history in a window with two stacked pages: an overview with a
 * score chart, a summary and topic bars, and a list of wrong answers with their explanations.
 * Everything on show comes from view_, a snapshot that refresh loads from the store and spreads
 * over the widgets; the button handlers and the report read the same snapshot. The constructor
 * builds both pages first and calls refresh last, since refresh writes to widgets on each of them.
 * Starting a practice test and going home are left to the callbacks in actions_, which are tested
 * before each call. Clearing the history changes the store and then refreshes.
 */
#include "FormProgress.h"

#include "HistoryCharts.h"
#include "ProgressReport.h"
#include "TopicBar.h"
#include "history_store.h"
#include "history_summary.h"
#include "shell/UiHelpers.h"

#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
const QColor kBarColour(16, 70, 160);

// The accessible name is the caption without its shortcut mark and ellipsis, so a screen reader
// gets "Save report" from "&Save report…". With autoDefault on, Enter presses the focused button
// when the window is a QDialog.
QPushButton* make_button(QWidget* parent, const QString& name, const QString& caption,
                         const QString& description)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QStringLiteral("…")));
    b->setAccessibleDescription(description);
    b->setAutoDefault(true);
    return b;
}

QLabel* heading(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setFont(arial(11, true));
    l->setStyleSheet(QStringLiteral("color: #1046a0"));
    return l;
}

// Escaping has to come before the newlines are replaced. The other way round, the line break tags
// would be escaped too and would show up as text.
QString html_escaped_lines(const QString& text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}
} // namespace

// The store is held by reference, so it must outlive this window. The current date is read once
// here, and the history view, the report and its suggested file name all use that same day.
FormProgress::FormProgress(HistoryStore& store, QString profile, QString profile_name, QString bank,
                           ProgressActions actions)
    : KForm(QStringLiteral("FormProgress")), store_(store), profile_(std::move(profile)),
      profile_name_(std::move(profile_name)), bank_(std::move(bank)), actions_(std::move(actions)),
      today_(QDate::currentDate())
{
    fit_form(this);
    set_quits_on_close(true);
    setWindowTitle(QStringLiteral("Your progress"));
    paint_background(this, Qt::white);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* bar = new QLabel(this);
    bar->setObjectName(QStringLiteral("Label_progress_title"));
    bar->setText(QStringLiteral("  Your progress — %1").arg(profile_name_.toHtmlEscaped()));
    bar->setFont(arial(14, true));
    bar->setStyleSheet(QStringLiteral("color: white; background: #1046a0; padding: 6px"));
    outer->addWidget(bar);

    pages_ = new QStackedWidget(this);
    // The order of these two calls matters twice. It gives the overview index 0 and the mistakes
    // index 1, which refresh, show_mistakes and show_overview rely on, and build_mistakes connects
    // its practise button to practise_, which build_overview creates.
    pages_->addWidget(build_overview());
    pages_->addWidget(build_mistakes());
    outer->addWidget(pages_, 1);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Label_progress_status"));
    status_->setContentsMargins(10, 0, 10, 4);
    status_->setWordWrap(true);
    outer->addWidget(status_);
    refresh();
}

// Lays the page out on a grid of two columns: headings in row 0, chart and summary in row 1, the
// topics with their heading in rows 2 and 3, buttons in row 4 and the clearing question in row 5.
// Spare height goes to rows 1 and 3 in the ratio 5 to 4. The widgets start without data; refresh
// fills them.
QWidget* FormProgress::build_overview()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("Page_overview"));
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(10, 8, 10, 6);
    grid->setHorizontalSpacing(12);

    grid->addWidget(heading(page, QStringLiteral("Mock test scores")), 0, 0);
    chart_view_ = new QChartView(page);
    chart_view_->setObjectName(QStringLiteral("Chart_scores"));
    chart_view_->setRenderHint(QPainter::Antialiasing);
    chart_view_->setAccessibleName(QStringLiteral("Mock test scores over time"));
    // A picture of the scores: the summary beside it says them in words.
    chart_view_->setFocusPolicy(Qt::NoFocus);
    chart_view_->viewport()->setFocusPolicy(Qt::NoFocus);
    chart_view_->setMinimumHeight(230);
    no_chart_ =
        new QLabel(QStringLiteral("Your mock test scores appear here once you have taken a mock theory or "
                                  "hazard perception test."),
                   page);
    no_chart_->setWordWrap(true);
    no_chart_->setAlignment(Qt::AlignCenter);
    no_chart_->setStyleSheet(QStringLiteral("color: #555; border: 1px solid #ccc"));
    // The chart and the message share one cell. They would overlap if both were visible, so
    // refresh shows exactly one of them.
    grid->addWidget(chart_view_, 1, 0);
    grid->addWidget(no_chart_, 1, 0);

    grid->addWidget(heading(page, QStringLiteral("In short")), 0, 1);
    summary_ = new QLabel(page);
    summary_->setObjectName(QStringLiteral("Label_summary"));
    summary_->setWordWrap(true);
    summary_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    summary_->setFont(arial(10.5));
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Setting the text interaction flags makes QLabel choose a focus policy of its own, so this
    // line has to follow that call. StrongFocus puts the summary in the Tab order, which lets
    // keyboard users reach and select its text.
    summary_->setFocusPolicy(Qt::StrongFocus);
    summary_->setMinimumWidth(220);
    summary_->setStyleSheet(QStringLiteral("background: #f3f6fb; padding: 8px"));
    grid->addWidget(summary_, 1, 1);

    grid->addWidget(
        heading(page, QStringLiteral("Right answers by topic, weakest first — choose one to practise it")), 2,
        0, 1, 2);
    auto* scroll = new QScrollArea(page);
    scroll->setObjectName(QStringLiteral("Scroll_topics"));
    // Tab goes through the bars themselves; the area follows the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    // The area keeps resizing topics_box_ to suit its layout. That is needed because fill_topics
    // replaces the bars each time the data is refreshed, long after the box was handed to the
    // area.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    topics_box_ = new QWidget(scroll);
    topics_layout_ = new QVBoxLayout(topics_box_);
    topics_layout_->setContentsMargins(0, 0, 0, 0);
    topics_layout_->setSpacing(1);
    scroll->setWidget(topics_box_);
    grid->addWidget(scroll, 3, 0, 1, 2);
    grid->setRowStretch(1, 5);
    grid->setRowStretch(3, 4);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    practise_ = make_button(page, QStringLiteral("Button_practise_mistakes"),
                            QStringLiteral("&Practise your mistakes"),
                            QStringLiteral("A test of the questions due for another try"));
    auto* list = make_button(page, QStringLiteral("Button_mistakes_list"), QStringLiteral("Your &mistakes…"),
                             QStringLiteral("Every question you have answered wrong"));
    auto* save = make_button(page, QStringLiteral("Button_save_report"), QStringLiteral("&Save report…"),
                             QStringLiteral("Writes your progress to a PDF file"));
    auto* clear =
        make_button(page, QStringLiteral("Button_clear_history"), QStringLiteral("&Clear my history…"),
                    QStringLiteral("Forgets every answer and test kept for you"));
    auto* home = make_button(page, QStringLiteral("Button_home"), QStringLiteral("&Home"),
                             QStringLiteral("Back to the home screen"));
    for (QPushButton* b : {practise_, list, save, clear})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(home);
    grid->addLayout(buttons, 4, 0, 1, 2);

    // The question whether to clear is asked in a strip on the page itself, not in a dialog. It
    // stays hidden until ask_clear shows it, and either answer hides it again.
    clear_card_ = new QWidget(page);
    clear_card_->setObjectName(QStringLiteral("Card_clear_history"));
    auto* card = new QHBoxLayout(clear_card_);
    card->setContentsMargins(0, 0, 0, 0);
    auto* ask =
        new QLabel(QStringLiteral("Forget every answer, test and clip kept for %1? This cannot be undone.")
                       .arg(profile_name_),
                   clear_card_);
    ask->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold"));
    auto* yes = make_button(clear_card_, QStringLiteral("Button_clear_yes"), QStringLiteral("&Yes, clear it"),
                            QStringLiteral("Clears your history"));
    clear_no_ = make_button(clear_card_, QStringLiteral("Button_clear_no"), QStringLiteral("&No"),
                            QStringLiteral("Keeps your history"));
    card->addWidget(ask, 1);
    card->addWidget(yes);
    card->addWidget(clear_no_);
    clear_card_->hide();
    grid->addWidget(clear_card_, 5, 0, 1, 2);

    // An empty callback or an empty due list makes the click do nothing. The mistakes page's
    // button comes through here as well, so this is the one place that starts the practice test.
    connect(practise_, &QPushButton::clicked, this, [this] {
        if (actions_.practise_mistakes && !view_.due.isEmpty())
            actions_.practise_mistakes(view_.due);
    });
    connect(list, &QPushButton::clicked, this, &FormProgress::show_mistakes);
    connect(save, &QPushButton::clicked, this, &FormProgress::ask_save_report);
    connect(clear, &QPushButton::clicked, this, &FormProgress::ask_clear);
    connect(home, &QPushButton::clicked, this, [this] {
        if (actions_.go_home)
            actions_.go_home();
    });
    connect(clear_no_, &QPushButton::clicked, this, [this, clear] {
        clear_card_->hide();
        clear->setFocus();
    });
    // The page is refreshed whether or not the clearing worked, so it shows what the store holds
    // now and not what was asked for. The message survives because refresh leaves status_ alone.
    // Focus goes back to the button that opened the question, since the one just pressed is now
    // hidden.
    connect(yes, &QPushButton::clicked, this, [this, clear] {
        clear_card_->hide();
        status_->setText(store_.clear_profile(profile_)
                             ? QStringLiteral("Your history has been cleared.")
                             : QStringLiteral("Your history could not be cleared."));
        refresh();
        clear->setFocus();
    });
    return page;
}

QWidget* FormProgress::build_mistakes()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("Page_mistakes"));
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(10, 8, 10, 6);
    grid->addWidget(
        heading(page,
                QStringLiteral(
                    "Every question you have answered wrong, the latest first (● due for another try)")),
        0, 0, 1, 2);
    mistakes_list_ = new QListWidget(page);
    mistakes_list_->setObjectName(QStringLiteral("List_mistakes"));
    mistakes_list_->setAccessibleName(QStringLiteral("Questions answered wrong"));
    mistakes_list_->setWordWrap(true);
    mistakes_list_->setAlternatingRowColors(true);
    mistakes_list_->setTextElideMode(Qt::ElideRight);
    mistake_text_ = new QTextBrowser(page);
    mistake_text_->setObjectName(QStringLiteral("Text_mistake"));
    mistake_text_->setAccessibleName(QStringLiteral("The question, its answer and why"));
    mistake_text_->setFont(arial(10.5));
    grid->addWidget(mistakes_list_, 1, 0);
    grid->addWidget(mistake_text_, 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    practise_from_list_ = make_button(page, QStringLiteral("Button_practise_mistakes2"),
                                      QStringLiteral("&Practise your mistakes"),
                                      QStringLiteral("A test of the questions due for another try"));
    auto* back = make_button(page, QStringLiteral("Button_back"), QStringLiteral("&Back to your progress"),
                             QStringLiteral("Back to the charts"));
    buttons->addWidget(practise_from_list_);
    buttons->addStretch();
    buttons->addWidget(back);
    grid->addLayout(buttons, 2, 0, 1, 2);
    // Choosing a row is what fills the text pane, whether the user moves through the list or
    // fill_mistakes selects the first entry.
    connect(mistakes_list_, &QListWidget::currentRowChanged, this, &FormProgress::show_mistake);
    // Passes the click on to the overview's button. QPushButton::click works while that button's
    // page is hidden but does nothing if it is disabled, so refresh enables and disables the two
    // together.
    connect(practise_from_list_, &QPushButton::clicked, practise_, &QPushButton::click);
    connect(back, &QPushButton::clicked, this, &FormProgress::show_overview);
    return page;
}

// Reloads the snapshot and brings both pages into line with it. Call it after any change to the
// store; until then the widgets, the due list and a saved report keep to the old data.
void FormProgress::refresh()
{
    view_ = load_history_view(store_, profile_, bank_, today_);
    summary_->setText(view_.summary.join(QStringLiteral("\n\n")));
    summary_->setAccessibleName(view_.summary.join(QLatin1Char(' ')));
    QChart* chart = make_scores_chart(view_);
    // Fetched before setChart, because afterwards chart() returns the new one. The view owns the
    // chart it is given but hands the previous one back to the caller, hence the delete. With no
    // scores to draw, the old chart stays in the view, which is merely hidden.
    QChart* old = chart_view_->chart();
    if (chart) {
        chart_view_->setChart(chart);
        delete old;
    }
    chart_view_->setVisible(chart != nullptr);
    no_chart_->setVisible(chart == nullptr);
    // With three questions due the caption is "&Practise your mistakes (3 due)", and the
    // accessible name is the same without the shortcut mark. With none due the caption has no
    // shortcut and both buttons are disabled.
    const QString due = view_.due.isEmpty()
                            ? QStringLiteral("Practise your mistakes (none due)")
                            : QStringLiteral("&Practise your mistakes (%1 due)").arg(view_.due.size());
    for (QPushButton* b : {practise_, practise_from_list_}) {
        b->setText(due);
        b->setEnabled(!view_.due.isEmpty());
        b->setAccessibleName(QString(due).remove(QLatin1Char('&')));
    }
    fill_topics();
    // The list can be long: filled when it is first looked at.
    mistakes_filled_ = false;
    // Rows are matched to view_.mistakes by position, so old rows must not outlast the snapshot
    // they came from. If the list is on show it is filled again at once; otherwise it is emptied,
    // and show_mistakes fills it on the next visit.
    if (pages_->currentIndex() == 1)
        fill_mistakes();
    else
        mistakes_list_->clear();
}

void FormProgress::fill_topics()
{
    // Empties the layout from the front until takeAt returns null. Deleting the layout item does
    // not delete its widget, so both are deleted; for the closing stretch the widget is null and
    // that delete has no effect. No pointer to a bar may be kept across a refresh.
    while (QLayoutItem* item = topics_layout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (view_.topics.isEmpty()) {
        auto* none =
            new QLabel(QStringLiteral("Answer a few questions and each topic's share of right answers shows "
                                      "here."),
                       topics_box_);
        none->setStyleSheet(QStringLiteral("color: #555"));
        topics_layout_->addWidget(none);
    }
    for (const TopicAccuracy& t : view_.topics) {
        auto* bar = new TopicBar(t, topics_box_);
        bar->setObjectName(QStringLiteral("TopicBar(%1)").arg(t.topic));
        // The topic is copied into the handler, because t refers to an entry of view_.topics that
        // the next refresh replaces.
        connect(bar, &TopicBar::clicked, this, [this, topic = t.topic] {
            if (actions_.practise_topic)
                actions_.practise_topic(topic);
        });
        topics_layout_->addWidget(bar);
    }
    // Takes up the spare height, so that a few bars stay together at the top.
    topics_layout_->addStretch();
}

// Adds one row for each entry of view_.mistakes, in the same order, so that a row number is also
// an index into that list; show_mistake depends on this. Sorting or filtering the rows here would
// show the wrong question.
void FormProgress::fill_mistakes()
{
    mistakes_filled_ = true;
    mistakes_list_->clear();
    // A set makes the test for each row quick, where searching the due list again for every
    // mistake would slow down as both grow.
    QSet<qint64> due(view_.due.cbegin(), view_.due.cend());
    for (const MistakeEntry& m : view_.mistakes) {
        const QString text =
            m.text.isEmpty() ? QStringLiteral("(a question no longer in this bank)") : m.text;
        // A row reads like "● 3 May — What does this sign mean?", without the dot if the question
        // is not due. simplified() folds line breaks and repeated spaces into single spaces, while
        // the tooltip keeps the text as it was. Passing the three strings in one arg call means
        // that a "%1" inside a question is not taken for a placeholder.
        auto* item = new QListWidgetItem(QStringLiteral("%1%2 — %3")
                                             .arg(due.contains(m.question) ? QStringLiteral("● ") : QString(),
                                                  QLocale().toString(m.when.date(), QStringLiteral("d MMM")),
                                                  text.simplified()),
                                         mistakes_list_);
        item->setToolTip(text);
    }
    if (view_.mistakes.isEmpty())
        mistake_text_->setHtml(QStringLiteral("<p>No question answered wrong yet.</p>"));
    else
        mistakes_list_->setCurrentRow(0);
}

// Builds the text pane for one row. The signal passes -1 when no row is current, as can happen
// when the list is emptied, and the range check ignores that. Parts with no text, such as the
// topic or the explanation, are left out, and text from the question bank is escaped before it
// goes into the HTML.
void FormProgress::show_mistake(int row)
{
    if (row < 0 || row >= view_.mistakes.size())
        return;
    const MistakeEntry& m = view_.mistakes.at(row);
    QString html;
    if (!m.topic.isEmpty())
        html += QStringLiteral("<p style='color:#1046a0'><b>%1</b></p>").arg(m.topic.toHtmlEscaped());
    html += QStringLiteral("<p><b>%1</b></p>")
                .arg(m.text.isEmpty() ? QStringLiteral("This question is no longer in the bank.")
                                      : html_escaped_lines(m.text));
    if (!m.correct_text.isEmpty())
        html += QStringLiteral("<p>The right answer: <b>%1</b></p>").arg(html_escaped_lines(m.correct_text));
    // One wrong answer reads "once", three read "3 times". Empty letters mean that no choice was
    // recorded, which is shown as "nothing".
    html +=
        QStringLiteral("<p>Answered wrong %1, the last time on %2 (you chose %3).</p>")
            .arg(m.times_wrong == 1 ? QStringLiteral("once") : QStringLiteral("%1 times").arg(m.times_wrong),
                 QLocale().toString(m.when.date(), QLocale::LongFormat),
                 m.letters.isEmpty() ? QStringLiteral("nothing") : m.letters.toUpper());
    if (!m.explanation.isEmpty())
        html += QStringLiteral("<p><i>Why:</i> %1</p>").arg(html_escaped_lines(m.explanation));
    if (view_.due.contains(m.question))
        html += QStringLiteral("<p style='color:#a00000'>Due for another try today.</p>");
    mistake_text_->setHtml(html);
}

void FormProgress::show_mistakes()
{
    if (!mistakes_filled_)
        fill_mistakes();
    pages_->setCurrentIndex(1);
    mistakes_list_->setFocus();
}

void FormProgress::show_overview()
{
    pages_->setCurrentIndex(0);
    practise_->setFocus();
}

// Writes the snapshot on display without loading the store again, so the report matches the
// screen. The result shows in the status line, a failure is also passed to report_problem with the
// same words, and the caller gets the outcome back.
bool FormProgress::save_report(const QString& path)
{
    QString problem;
    const bool ok = write_progress_report(path, view_, profile_name_, today_, &problem);
    status_->setText(ok ? QStringLiteral("Report saved as %1.").arg(QDir::toNativeSeparators(path))
                        : QStringLiteral("The report could not be saved: %1").arg(problem));
    if (!ok)
        report_problem(this, status_->text());
    return ok;
}

// Opens the dialog and returns at once; the report is written later, when fileSelected arrives.
// Cancelling sends no such signal, so nothing is saved. The dialog deletes itself when closed.
void FormProgress::ask_save_report()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder may be unknown or not exist on disk, so the home folder takes its
    // place.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    auto* dialog =
        new QFileDialog(this, QStringLiteral("Save report"), folder, QStringLiteral("PDF files (*.pdf)"));
    dialog->setObjectName(QStringLiteral("Dialog_save_report"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets this one, so "report" is saved as "report.pdf".
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->selectFile(QStringLiteral("Progress report %1.pdf").arg(today_.toString(Qt::ISODate)));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) { save_report(path); });
    // Every window waits, not only this one: the dialog's own questions
    // ("replace the file?") run while it is open, and this window must not be
    // closed from another under them.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

// Focus goes to No, so pressing a key straight away keeps the history; clearing it takes a
// deliberate move to the other button.
void FormProgress::ask_clear()
{
    clear_card_->show();
    clear_no_->setFocus();
}
