/*
 * Gives Qt's accessibility layer an interface for the program's own widgets and sends the events
 * that tell assistive tools about changes. Qt calls the installed factory with a class name and an
 * object; widgets that describe themselves are tried first, then class names, and null leaves the
 * object to Qt. Names, roles and states are worked out from the live widget at each query, so a
 * change needs no copying, only an event. Press actions end in press_control, which outside
 * callers can use too. The announce and notify functions work in the other direction, from the
 * program to the tool, and ignore a null widget.
 */
#include "AccessibleWidgets.h"

#include "shell/ConfirmationCard.h"
#include "shell/Ctrl_light.h"
#include "shell/PictureButton.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTextDocumentFragment>

#include <algorithm>
#include <functional>

namespace {
using ChildFilter = std::function<bool(const QWidget*)>;

// Looks the signal up by signature in the meta-object, base classes included, so press_control
// needs no common button class.
bool reports_clicks(const QWidget* w)
{
    return w->metaObject()->indexOfSignal("clicked()") >= 0;
}

// A label the user presses: it takes the focus or shows the pointing hand.
bool clickable_label(const QWidget* w)
{
    // StrongFocus and WheelFocus contain the TabFocus bit and count too; ClickFocus alone does
    // not.
    return qobject_cast<const QLabel*>(w) &&
           ((w->focusPolicy() & Qt::TabFocus) || w->cursor().shape() == Qt::PointingHandCursor);
}

// Without this a screen reader would be given the tags of a rich text label. Text that does not
// look like markup is returned untouched.
QString plain(const QString& text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// The first source that has something wins: the accessible name, a picture button's caption, a
// label's text, then the tooltip. A label "X" with the tooltip "Close" is named "Close"; without a
// tooltip it stays "X". The result is empty when none of them is set.
QString control_name(const QWidget* w)
{
    if (!w->accessibleName().isEmpty())
        return w->accessibleName();
    if (const auto* button = qobject_cast<const PictureButton*>(w); button && !button->caption().isEmpty())
        return button->caption();
    const auto* label = qobject_cast<const QLabel*>(w);
    const QString text = label ? plain(label->text()).simplified() : QString();
    // A one-letter caption ("X") says less than its tooltip.
    if (text.size() > 1 || w->toolTip().isEmpty())
        return text;
    return w->toolTip();
}

// The visible texts inside `panel`, top to bottom and left to right, as one line.
QString reading_of(const QWidget* panel)
{
    // isVisibleTo looks only at the widgets between the label and the panel, so the reading is
    // complete even while the panel itself is hidden. Labels the user can press are left out,
    // because they are controls and not part of the text.
    QList<const QLabel*> labels;
    for (const QLabel* label : panel->findChildren<QLabel*>())
        if (label->isVisibleTo(panel) && !clickable_label(label) && !label->text().trimmed().isEmpty())
            labels << label;
    std::sort(labels.begin(), labels.end(), [panel](const QLabel* a, const QLabel* b) {
        // Labels may sit in nested children, so their positions are compared in the panel's
        // coordinates.
        const QPoint pa = a->mapTo(panel, QPoint());
        const QPoint pb = b->mapTo(panel, QPoint());
        // Texts on one line sit within half a line of each other.
        if (qAbs(pa.y() - pb.y()) > qMin(a->height(), b->height()) / 2)
            return pa.y() < pb.y();
        return pa.x() < pb.x();
    });
    QStringList parts;
    for (const QLabel* label : labels)
        parts << plain(label->text()).simplified();
    return parts.join(QLatin1Char(' '));
}

// A widget whose own children are partly left out of the tree: texts read
// in its name, or drawn parts of one control.
class FilteredAccessible : public QAccessibleWidget {
public:
    // The filter is kept and asked again at each query, so its answer may change while the widget
    // lives.
    FilteredAccessible(QWidget* w, QAccessible::Role role, ChildFilter keep)
        : QAccessibleWidget(w, role), keep_(std::move(keep))
    {
    }

    // childCount, child and indexOfChild all go through kept(), so an index means the same child
    // in each of them.
    int childCount() const override { return int(kept().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = kept();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index])
                                                     : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // An object that is not a widget casts to null, which kept() never holds, so the answer is
        // -1 as for a child that was filtered out.
        return child ? int(kept().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    // Looks at direct children only, in the order Qt holds them. Windows are skipped because they
    // are separate top-level objects even when they have a parent; hidden children stay in.
    QList<QWidget*> kept() const
    {
        QList<QWidget*> children;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && keep_(w))
                children << w;
        }
        return children;
    }

    ChildFilter keep_;
};

// Shows a widget as one button without children, named by control_name and pressed through
// press_control. Lights, answer tiles and labels build on it and change only what differs.
class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QWidget* w, QAccessible::Role role = QAccessible::Button)
        : QAccessibleWidget(w, role)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return control_name(widget());
        return QAccessibleWidget::text(t);
    }
    // Drawn parts (a caption's letters, a lamp) are not controls of their own.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QStringList actionNames() const override
    {
        // The press action comes first, followed by what the base class offers, such as taking the
        // focus.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            press_control(widget());
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A chart light: one button whose name says its caption and the lamp's word.
class LightAccessible : public ButtonAccessible {
public:
    using ButtonAccessible::ButtonAccessible;

    QString text(QAccessible::Text t) const override
    {
        // The interface belongs to the button inside the light, so the caption and the lamp are
        // read from its parent. A light captioned "Signs" with its lamp off is named "Signs: Fail"
        // and described as "not passed yet".
        const auto* light = qobject_cast<const Ctrl_light*>(widget()->parentWidget());
        if (!light || (t != QAccessible::Name && t != QAccessible::Description))
            return ButtonAccessible::text(t);
        if (t == QAccessible::Description)
            return light->Light() ? QStringLiteral("passed") : QStringLiteral("not passed yet");
        return light->Text().simplified() +
               (light->Light() ? QStringLiteral(": Pass") : QStringLiteral(": Fail"));
    }
};

// An answer: a check box, or a radio button when one answer is asked.
class AnswerTileAccessible : public ButtonAccessible {
public:
    using ButtonAccessible::ButtonAccessible;

    // Worked out at each query, so the role follows what the parent says about the tile at that
    // moment.
    QAccessible::Role role() const override
    {
        return tile().single ? QAccessible::RadioButton : QAccessible::CheckBox;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return tile().name;
        // The mark goes into the description, so the name stays that of the answer itself.
        if (t == QAccessible::Description)
            return tile().mark;
        return ButtonAccessible::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = ButtonAccessible::state();
        // Set for unticked tiles as well, so a tool can tell "not checked" from a control that
        // cannot be checked.
        s.checkable = true;
        s.checked = tile().checked;
        return s;
    }
    QStringList actionNames() const override
    {
        return QStringList{toggleAction()} + ButtonAccessible::actionNames();
    }
    void doAction(const QString& action) override
    {
        // A toggle is passed on as a press, so the tile's own click handling decides what becomes
        // checked and no state is set here.
        ButtonAccessible::doAction(action == toggleAction() ? pressAction() : action);
    }

private:
    // The parent widget knows the tiles. If it does not implement AccessibleTiles, the default
    // Tile comes back: no name, not checked, not single.
    AccessibleTiles::Tile tile() const
    {
        const auto* tiles = dynamic_cast<const AccessibleTiles*>(widget()->parentWidget());
        return tiles ? tiles->accessible_tile(widget()) : AccessibleTiles::Tile{};
    }
};

// Labels are asked for as they are built, before they take the focus or the
// pointing hand, so one interface serves both: a button while the user can
// press the label, a text otherwise.
class LabelAccessible : public ButtonAccessible {
public:
    using ButtonAccessible::ButtonAccessible;

    QAccessible::Role role() const override
    {
        return clickable_label(widget()) ? QAccessible::Button : QAccessible::StaticText;
    }
    QStringList actionNames() const override
    {
        // Going past ButtonAccessible leaves out the press action, so a plain text is not offered
        // as something to press.
        return clickable_label(widget()) ? ButtonAccessible::actionNames() : QAccessibleWidget::actionNames();
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = ButtonAccessible::state();
        s.readOnly = !clickable_label(widget());
        return s;
    }
};

// A panel that takes the keys of its screen (question screen, help pages,
// video): named, so the focus never lands on something unnamed.
class PanelAccessible : public QAccessibleWidget {
public:
    PanelAccessible(QWidget* w, const QString& fallback)
        : QAccessibleWidget(w, QAccessible::Pane), fallback_(fallback)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        // A name the widget already has wins; the fallback fills in only an empty name and no
        // other kind of text.
        const QString own = QAccessibleWidget::text(t);
        return t == QAccessible::Name && own.isEmpty() ? fallback_ : own;
    }

private:
    QString fallback_;
};

// A picture shown as a graphic. Its name and description are whatever the widget itself carries,
// so they must be set on the widget to be heard.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
};

// A hand-drawn slider with its number. The factory passes range_ as the widget itself seen through
// its second base, so the pointer is not owned and is good only as long as the widget.
class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    SliderAccessible(QWidget* w, const AccessibleRange* range)
        : QAccessibleWidget(w, QAccessible::Slider), range_(range)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt reaches the value methods through this cast alone; without it a tool would find a
        // slider that has no value interface.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(range_->accessible_value());
        return QAccessibleWidget::text(t);
    }
    // The number on the handle is the value, not a label of its own.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }

    QVariant currentValue() const override { return range_->accessible_value(); }
    QVariant maximumValue() const override { return range_->accessible_maximum(); }
    QVariant minimumValue() const override { return range_->accessible_minimum(); }
    QVariant minimumStepSize() const override { return 1; }
    void setCurrentValue(const QVariant& value) override
    {
        // Stepped as the arrow keys step it, so the handle follows.
        const int target = qBound(range_->accessible_minimum(), value.toInt(), range_->accessible_maximum());
        // Ends at the target, when a key no longer moves the value, or after 1000 keys. If each
        // key moves it by one, going from 3 to 5 sends Right twice. The limit stops the loop when
        // larger steps jump back and forth over the target.
        for (int guard = 0; guard < 1000 && range_->accessible_value() != target; ++guard) {
            const int before = range_->accessible_value();
            QKeyEvent key(QEvent::KeyPress, target > before ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
            // sendEvent returns after the widget has handled the key, so the new value can be read
            // straight away.
            QCoreApplication::sendEvent(widget(), &key);
            if (range_->accessible_value() == before)
                break;
        }
    }

private:
    const AccessibleRange* range_;
};

// Shows a confirmation card as a modal dialog. Its texts become its name, and of its direct
// children only the picture buttons remain.
class DialogAccessible : public FilteredAccessible {
public:
    explicit DialogAccessible(QWidget* card)
        : FilteredAccessible(card, QAccessible::Dialog, [](const QWidget* w) {
              return qobject_cast<const PictureButton*>(w) != nullptr;
          })
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return reading_of(widget());
        return FilteredAccessible::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = FilteredAccessible::state();
        s.modal = true;
        return s;
    }
};

// A results panel: its name reads the whole result; its texts are not
// children of their own, its buttons are.
class ResultsAccessible : public FilteredAccessible {
public:
    explicit ResultsAccessible(QWidget* panel)
        : FilteredAccessible(panel, QAccessible::Grouping, [](const QWidget* w) {
              // A label the user can press is kept as a child here and skipped by reading_of
              // through the same test, so it is not read out as part of the result.
              return !qobject_cast<const QLabel*>(w) || clickable_label(w);
          })
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return reading_of(widget());
        return FilteredAccessible::text(t);
    }
};

// Compares names, so the panels' headers are not needed. A class renamed elsewhere must be renamed
// here too, or its panel loses the grouped reading.
bool is_results_panel(const QString& class_name)
{
    return class_name == QLatin1String("Ctrl_Results") || class_name == QLatin1String("Ctrl_ResultsH") ||
           class_name == QLatin1String("Ctrl_hazard_result");
}

// Qt asks with the object's own class name first and then with each base class until it gets an
// interface. The order of the cases matters: the interface tests come before the names, so a tile
// stays a tile whatever its class is called. The new object passes to Qt, which deletes it.
QAccessibleInterface* kerbo_factory(const QString& class_name, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    QWidget* parent = w->parentWidget();
    // Widgets that describe themselves.
    if (const auto* tiles = dynamic_cast<const AccessibleTiles*>(parent);
        tiles && tiles->accessible_tile(w).is_tile)
        return new AnswerTileAccessible(w);
    // The captured pointer is the widget itself seen through its second base, so the filter is
    // valid as long as the widget is.
    if (const auto* tiles = dynamic_cast<const AccessibleTiles*>(w)) {
        // The tiles carry their letters and texts; the rest is their drawing.
        return new FilteredAccessible(w, QAccessible::Grouping, [tiles](const QWidget* child) {
            return tiles->accessible_tile(child).is_tile;
        });
    }
    if (const auto* range = dynamic_cast<const AccessibleRange*>(w))
        return new SliderAccessible(w, range);
    if (class_name == QLatin1String("PictureButton")) {
        // The same button class is used inside chart lights, where the lamp's state has to be part
        // of the name.
        if (qobject_cast<Ctrl_light*>(parent))
            return new LightAccessible(w);
        return new ButtonAccessible(w);
    }
    if (class_name == QLatin1String("ClickArea") || class_name == QLatin1String("LetterPicture"))
        return new ButtonAccessible(w);
    if (class_name == QLatin1String("PictureBox") || class_name == QLatin1String("AnswerCell") ||
        class_name == QLatin1String("MarkPicture"))
        return new PictureAccessible(w);
    // Keeps only the button inside, which already speaks for the caption and the lamp, so the
    // light is heard once.
    if (class_name == QLatin1String("Ctrl_light"))
        return new FilteredAccessible(w, QAccessible::Client, [](const QWidget* child) {
            return qobject_cast<const PictureButton*>(child);
        });
    if (class_name == QLatin1String("ConfirmationCard"))
        return new DialogAccessible(w);
    if (is_results_panel(class_name))
        return new ResultsAccessible(w);
    // Label classes without a case of their own end here too, when Qt asks again with the base
    // class name.
    if (class_name == QLatin1String("QLabel"))
        return new LabelAccessible(w);
    if (class_name == QLatin1String("Ctrl_Theory_Questions"))
        return new PanelAccessible(w, QStringLiteral("Question"));
    if (class_name == QLatin1String("HelpSequence"))
        return new PanelAccessible(w, QStringLiteral("Help"));
    if (class_name == QLatin1String("Ctrl_Video"))
        return new PanelAccessible(w, QStringLiteral("Video"));
    // A replay's strip: a position along the clip, moved with the arrow keys.
    if (class_name == QLatin1String("ReplayBar"))
        return new QAccessibleWidget(w, QAccessible::Slider);
    // The hazard assessment's click area: pressed with a click or Space.
    if (class_name == QLatin1String("QWidget") && w->objectName() == QLatin1String("Image_clickarea"))
        return new ButtonAccessible(w);
    // Null lets Qt go on to its own interfaces and to the base classes.
    return nullptr;
}
} // namespace

// Qt asks the factory installed last first, so this one is consulted before Qt's own interfaces
// for widgets.
void install_accessibility()
{
    QAccessible::installFactory(kerbo_factory);
}

void announce(QWidget* status, const QString& text, bool take_focus)
{
    if (!status)
        return;
    // The name has to be in place before the focus moves or an event goes out, because the reader
    // asks for it then.
    status->setAccessibleName(text);
    if (take_focus && status->isVisible()) {
        if (status->hasFocus()) {
            // Already focused: the focus is announced again, with the new name.
            QAccessibleEvent focus(status, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        } else {
            status->setFocus(Qt::OtherFocusReason);
        }
        // Stops here so the text is not sent a second time as an alert.
        return;
    }
    // Also reached when the focus was wanted but the status object is hidden, since a hidden
    // widget cannot take it.
    QAccessibleEvent alert(status, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void notify_checked_changed(QWidget* control)
{
    if (!control)
        return;
    // In this event a set flag means "this part of the state changed", not its new value, so
    // checked is true for unticking as well. The tool then asks for the state, so the control must
    // already have changed.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(control, changed);
    QAccessible::updateAccessibility(&event);
}

void notify_description_changed(QWidget* control)
{
    if (!control)
        return;
    // Carries no text: the tool asks for the description again, so it must be updated before this
    // call.
    QAccessibleEvent event(control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void notify_value_changed(QWidget* control, int value)
{
    if (!control)
        return;
    // This event carries the new value itself, so `value` must be the one after the change.
    QAccessibleValueChangeEvent event(control, value);
    QAccessible::updateAccessibility(&event);
}

void press_control(QWidget* control)
{
    // A disabled control ignores a real click, so it ignores this one too.
    if (!control || !control->isEnabled())
        return;
    if (reports_clicks(control)) {
        // Emits the signal itself, which runs the connected slots without going through the
        // widget's mouse handling.
        QMetaObject::invokeMethod(control, "clicked");
        return;
    }
    // Anything else takes a click of the left button in its middle.
    const QPointF centre = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(centre);
    // The first button is the one that caused the event, the second set those held at that moment:
    // left on the press, none on the release, as with a real mouse.
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(control, &release);
}
