#include "HomeLink.h"

#include "FormRegistry.h"

namespace {
std::function<KForm*()>& home_loader()
{
    static std::function<KForm*()> load;
    return load;
}
} // namespace

void set_home_loader(std::function<KForm*()> load)
{
    home_loader() = std::move(load);
}

void go_home(KForm* from)
{
    KForm* home = home_loader() ? home_loader()() : nullptr;
    if (from)
        from->unload();
    if (home)
        home->show();
}
