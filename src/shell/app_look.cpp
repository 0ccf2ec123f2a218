#include "app_look.h"

const AppLook& app_look()
{
    static const AppLook look;
    return look;
}
