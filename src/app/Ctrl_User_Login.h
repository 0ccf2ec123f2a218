#pragma once

#include <QString>
#include <QWidget>

#include <array>

class PictureButton;
class QLabel;
class QLineEdit;
class QListWidget;
struct SignedInProfile;

// The login panel: choose a profile from the list, or create a Car, Bike or
// ADI profile by name. When done it hides the host's Ctrl_User_Login1 and
// asks the host for its home screen. It signs in to `profile`.
class Ctrl_User_Login : public QWidget {
    Q_OBJECT
public:
    explicit Ctrl_User_Login(SignedInProfile& profile, QWidget* parent = nullptr);

    // Chooses the selected profile (what a double-click on the list does).
    void List_names_DblClick();
    // Starts a new profile: 0 Car, 1 Bike, 2 ADI.
    void Image_new_Click(int index);
    // Creates the profile named in the box (what Enter in the box does).
    void Text_Username_Enter();

    QString pending_type() const { return pending_type_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build_list();
    void show_refusal(const QString& text);
    void finish();

    SignedInProfile& profile_;
    QListWidget* list_ = nullptr;
    QLineEdit* name_box_ = nullptr;
    std::array<QLabel*, 2> prompts_{};
    QLabel* refusal_ = nullptr;
    QLabel* hint_ = nullptr;
    std::array<PictureButton*, 3> new_tiles_{};
    QString pending_type_;
};
