#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

constexpr quint32 kColourWhite = 0x00FFFFFF;
constexpr quint32 kColourOrange = 0x000080FF;

// What every window shows the same way and nothing changes after start-up.
struct AppLook {
    QString app_title = QStringLiteral("Kerbo! with Orvan");
    std::array<quint32, 2> theme_colours{kColourWhite, kColourOrange}; // &H00BBGGRR: normal, lit
};

const AppLook& app_look();
