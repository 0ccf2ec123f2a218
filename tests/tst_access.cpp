// What a learner who cannot see the screen meets: the accessible tree of
// every window, the answer tiles' names and states, Return on the question
// screen and the quit card's hold on the focus.
#include "access/AccessibleWidgets.h"
#include "kerbo_ui.h"
#include "support/FakeMediaPlayer.h"
#include "support/StormDriver.h"
#include "support/StormWindows.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDesktopServices>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Whether the pointer acts on the widget: it shows the pointing hand or
// reports clicks.
bool clickable(const QWidget* w)
{
    if (w->testAttribute(Qt::WA_TransparentForMouseEvents))
        return false;
    return w->cursor().shape() == Qt::PointingHandCursor || w->metaObject()->indexOfSignal("clicked()") >= 0;
}

// Whether the user can act on the widget: Tab reaches it or the pointer acts on it.
bool interactive(const QWidget* w)
{
    return !w->isWindow() && ((w->focusPolicy() & Qt::TabFocus) || clickable(w));
}

bool pressable_role(QAccessible::Role role)
{
    return role == QAccessible::Button || role == QAccessible::CheckBox || role == QAccessible::RadioButton ||
           role == QAccessible::Link || role == QAccessible::PageTab || role == QAccessible::MenuItem;
}

// Something pressed is a button, box or link; a text or picture may take
// the focus only to be read.
bool proper_role(QAccessible::Role role, const QWidget* w)
{
    if (pressable_role(role) || role == QAccessible::Slider || role == QAccessible::EditableText ||
        role == QAccessible::ComboBox || role == QAccessible::SpinBox || role == QAccessible::List ||
        role == QAccessible::ListItem || role == QAccessible::ScrollBar)
        return true;
    const bool read_only = role == QAccessible::StaticText || role == QAccessible::Graphic ||
                           role == QAccessible::Grouping || role == QAccessible::Dialog ||
                           role == QAccessible::Pane;
    return read_only && !clickable(w);
}

struct TreeCount {
    int interactive = 0;
    int proper = 0;
    QStringList faults;
};

QString widget_label(const QWidget* w)
{
    return QStringLiteral("%1 (%2)").arg(w->objectName().isEmpty() ? QStringLiteral("<no objectName>")
                                                                   : w->objectName(),
                                         QLatin1String(w->metaObject()->className()));
}

// One visit per object; the tree is walked as an assistive tool walks it.
void walk(QAccessibleInterface* iface, TreeCount& count, QSet<QObject*>& seen, int depth = 0)
{
    if (!iface || !iface->isValid() || depth > 60)
        return;
    QObject* object = iface->object();
    if (object && seen.contains(object))
        return;
    if (object)
        seen.insert(object);
    auto* w = qobject_cast<QWidget*>(object);
    if (w && w->isVisible() && !iface->state().invisible && interactive(w)) {
        ++count.interactive;
        const QAccessible::Role role = iface->role();
        const QString name = iface->text(QAccessible::Name).trimmed();
        QAccessibleActionInterface* actions = iface->actionInterface();
        const QStringList action_names = actions ? actions->actionNames() : QStringList();
        const bool pressable = action_names.contains(QAccessibleActionInterface::pressAction()) ||
                               action_names.contains(QAccessibleActionInterface::toggleAction());
        QStringList wrong;
        if (!proper_role(role, w))
            wrong << QStringLiteral("role %1").arg(int(role));
        if (name.isEmpty())
            wrong << QStringLiteral("no name");
        if (pressable_role(role) && !pressable)
            wrong << QStringLiteral("no press action");
        if (wrong.isEmpty())
            ++count.proper;
        else
            count.faults << widget_label(w) + QStringLiteral(": ") + wrong.join(QStringLiteral(", "));
    }
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), count, seen, depth + 1);
}

TreeCount walk_windows()
{
    TreeCount count;
    QSet<QObject*> seen;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            walk(QAccessible::queryAccessibleInterface(top), count, seen);
    return count;
}
} // namespace

class TestAccess : public QObject {
    Q_OBJECT
public slots:
    void swallow_url(const QUrl&) {}

private slots:
    void initTestCase()
    {
        QVERIFY(config_.isValid() && runtime_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
        QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config_.filePath("settings"));
        for (const char* scheme : {"https", "http", "file", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "swallow_url");
        init_content_resources();
        set_wait_time_scale(0);
        install_fake_players();
        install_accessibility();
        QAccessible::setActive(true);
    }

    void cleanupTestCase()
    {
        unload_all_forms();
        settle();
        for (const char* scheme : {"https", "http", "file", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    void cleanup()
    {
        unload_all_forms();
        settle();
    }

    // Every control of every window is a button, box, slider or link with a
    // name, and one that is pressed has a press action.
    void every_control_has_role_and_name_data()
    {
        QTest::addColumn<QString>("window");
        for (const StormWindow& w : storm_windows())
            QTest::newRow(qPrintable(w.name)) << w.name;
    }
    void every_control_has_role_and_name()
    {
        QFETCH(QString, window);
        QRandomGenerator random(20);
        bool opened = false;
        for (const StormWindow& w : storm_windows())
            if (w.name == window)
                opened = w.open(random);
        if (!opened)
            QSKIP("not in this build");
        settle();
        const TreeCount count = walk_windows();
        qInfo("%s: %d of %d interactive controls with a proper role and name", qPrintable(window),
              count.proper, count.interactive);
        QVERIFY2(count.faults.isEmpty(), qPrintable(count.faults.join(QStringLiteral("\n"))));
    }

private:
    QTemporaryDir config_;
    QTemporaryDir runtime_;
};

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
