#pragma once

#include "history/clip_history.h"
#include "replay/clip_catalogue.h"

#include <QVector>
#include <QWidget>

class LibraryDrive;
class MediaPlayer;
class QComboBox;
class QGridLayout;
class QLabel;
class QStackedWidget;
class QToolButton;

// The hazard section's clip library: the practice drives as small pictures,
// each with its road, conditions and the learner's best score, filtered by
// road and conditions; choosing one plays it alone (LibraryDrive).
class ClipLibrary : public QWidget {
    Q_OBJECT
public:
    ClipLibrary(QVector<ClipInfo> drives, ClipHistory* history, QString profile_key,
                MediaPlayer* player = nullptr, QWidget* parent = nullptr);

    void set_filters(const QString& road, const QString& conditions);
    // The drives shown now, by clip name.
    QStringList shown_clips() const;
    QString card_text(const QString& clip) const;
    void choose(const QString& clip);
    LibraryDrive* drive_page() const { return drive_; }
    void refresh_scores();

private:
    void apply_filters();

    QVector<ClipInfo> drives_;
    ClipHistory* history_ = nullptr;
    QString profile_key_;
    QStackedWidget* pages_ = nullptr;
    QComboBox* roads_ = nullptr;
    QComboBox* conditions_ = nullptr;
    QGridLayout* grid_ = nullptr;
    QLabel* empty_ = nullptr;
    QVector<QToolButton*> cards_;
    LibraryDrive* drive_ = nullptr;
};

// The library over the content's drives for a profile, shown and deleted on
// close.
ClipLibrary* open_clip_library(QWidget* from, ClipHistory* history, const QString& profile_key);
