#include "FormRegistry.h"

#include "twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVariant>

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

void fit_form(QWidget* form)
{
    form->setFixedSize(kFormClientWidth, kFormClientHeight);
    if (QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        form->move(area.center() - QPoint(kFormClientWidth / 2, kFormClientHeight / 2));
    }
}
