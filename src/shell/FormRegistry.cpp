#include "FormRegistry.h"

#include "twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QTimer>
#include <QVariant>

#include <cmath>

namespace {
QList<QPointer<KForm>>& registry()
{
    static QList<QPointer<KForm>> forms;
    return forms;
}

// The program ends when no form is left; checked once the current handler has
// returned, since a handler may unload everything and then open a new form.
void end_program_if_empty()
{
    QTimer::singleShot(0, qApp, [] {
        if (loaded_forms().isEmpty())
            QCoreApplication::quit();
    });
}
} // namespace

KForm::KForm(const QString& name, QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setObjectName(name);
    registry().append(this);
    // Ctrl++ / Ctrl+- / Ctrl+0 size the full-size windows.
    const auto zoom = [this](const QKeySequence& keys, int step) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [step] { change_window_scale(step); });
    };
    zoom(QKeySequence::ZoomIn, 1);
    zoom(QKeySequence(Qt::CTRL | Qt::Key_Equal), 1);
    zoom(QKeySequence::ZoomOut, -1);
    zoom(QKeySequence(Qt::CTRL | Qt::Key_0), 0);
}

KForm::~KForm()
{
    registry().removeAll(this);
}

void KForm::unload()
{
    if (unloading_)
        return;
    unloading_ = true;
    setProperty("kerbo_unloaded", true);
    registry().removeAll(this);
    emit unloaded();
    hide();
    deleteLater();
    end_program_if_empty();
}

void KForm::closeEvent(QCloseEvent* event)
{
    if (unloading_) {
        event->accept();
        return;
    }
    event->ignore();
    if (quits_on_close_)
        unload_all_forms();
    else
        close_requested_by_user();
}

void KForm::close_requested_by_user()
{
    unload();
}

QList<KForm*> loaded_forms()
{
    QList<KForm*> forms;
    for (const auto& form : registry())
        if (form && !form->is_unloading())
            forms.append(form.data());
    return forms;
}

KForm* find_form(const QString& name)
{
    for (KForm* form : loaded_forms())
        if (form->objectName() == name)
            return form;
    return nullptr;
}

void unload_form(const QString& name)
{
    if (KForm* form = find_form(name))
        form->unload();
}

void unload_all_forms()
{
    for (KForm* form : loaded_forms())
        form->unload();
    end_program_if_empty();
}

void unload_other_forms(QWidget* keep)
{
    for (KForm* form : loaded_forms())
        if (form != keep)
            form->unload();
}

namespace {
constexpr double kScaleStep = 0.125;
const char kScaleKey[] = "window/layout_scale";
const char kFittedProperty[] = "kerbo_fitted";

QScreen* screen_of(QWidget* form)
{
    return form && form->screen() ? form->screen() : QGuiApplication::primaryScreen();
}

// The largest scale, in steps, at which a full-size window and its title bar
// still fit the screen's free area with a margin.
double largest_comfortable_scale(QScreen* screen, int margin)
{
    if (!screen)
        return 1.0;
    const QRect area = screen->availableGeometry();
    const double fit = qMin(double(area.width() - margin) / kFormClientWidth,
                            double(area.height() - margin - 30) / kFormClientHeight);
    return qMax(0.5, std::floor(fit / kScaleStep) * kScaleStep);
}

// Children keep their places in proportion: geometry, fixed sizes, fonts set
// on them and pictures all follow the new scale.
void rescale_children(QWidget* root, double ratio)
{
    const auto scaled = [ratio](int v) { return qRound(v * ratio); };
    for (QWidget* child : root->findChildren<QWidget*>()) {
        if (child->isWindow())
            continue;
        if (child->minimumSize() == child->maximumSize())
            child->setFixedSize(scaled(child->minimumWidth()), scaled(child->minimumHeight()));
        const QRect g = child->geometry();
        child->setGeometry(scaled(g.left()), scaled(g.top()), scaled(g.right() + 1) - scaled(g.left()),
                           scaled(g.bottom() + 1) - scaled(g.top()));
        if (child->testAttribute(Qt::WA_SetFont)) {
            QFont font = child->font();
            if (font.pointSizeF() > 0)
                font.setPointSizeF(font.pointSizeF() * ratio);
            else if (font.pixelSize() > 0)
                font.setPixelSize(scaled(font.pixelSize()));
            child->setFont(font);
        }
        if (auto* label = qobject_cast<QLabel*>(child)) {
            const QPixmap picture = label->pixmap();
            if (!picture.isNull() && !label->hasScaledContents()) {
                const qreal dpr = picture.devicePixelRatio();
                QPixmap resized =
                    picture.scaled(picture.size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                resized.setDevicePixelRatio(dpr);
                label->setPixmap(resized);
            }
        }
    }
}
} // namespace

void init_window_scale()
{
    const QVariant chosen = QSettings().value(QLatin1String(kScaleKey));
    const double largest = largest_comfortable_scale(QGuiApplication::primaryScreen(), 20);
    if (chosen.isValid() && chosen.toDouble() > 0)
        set_layout_scale(qMin(chosen.toDouble(), largest));
    else
        set_layout_scale(largest_comfortable_scale(QGuiApplication::primaryScreen(), 40));
}

void change_window_scale(int step)
{
    QSettings settings;
    QScreen* screen = QGuiApplication::primaryScreen();
    double scale = layout_scale();
    if (step == 0) {
        settings.remove(QLatin1String(kScaleKey));
        scale = largest_comfortable_scale(screen, 40);
    } else {
        scale = qBound(0.75, scale + step * kScaleStep, largest_comfortable_scale(screen, 0));
        settings.setValue(QLatin1String(kScaleKey), scale);
    }
    const double ratio = scale / layout_scale();
    if (qFuzzyCompare(ratio, 1.0))
        return;
    set_layout_scale(scale);
    for (KForm* form : loaded_forms()) {
        if (!form->property(kFittedProperty).toBool())
            continue;
        rescale_children(form, ratio);
        fit_form(form);
    }
}

void fit_form(QWidget* form)
{
    const QSize client(twips(kFormClientWidth * kTwipsPerPixel), twips(kFormClientHeight * kTwipsPerPixel));
    form->setFixedSize(client);
    form->setProperty(kFittedProperty, true);
    // A fixed size: the title bar offers no maximise button that would do nothing.
    if (!form->isVisible())
        form->setWindowFlags((form->windowFlags() & ~Qt::WindowMaximizeButtonHint) | Qt::CustomizeWindowHint |
                             Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                             Qt::WindowCloseButtonHint);
    if (QScreen* screen = screen_of(form)) {
        const QRect area = screen->availableGeometry();
        form->move(area.center() - QPoint(client.width() / 2, client.height() / 2));
    }
}
