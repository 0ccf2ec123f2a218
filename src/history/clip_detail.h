#pragma once

#include "history/clip_history.h"

#include <QString>

// How the store writes a clip attempt's context, void reason and details.
QString context_word(ClipContext c);
ClipContext context_of(const QString& word);
QString void_word(HazardVoidReason r);
HazardVoidReason void_of(const QString& word);
QString clip_detail(const HazardClipRecord& r);
void read_clip_detail(const QString& text, HazardClipRecord& r);
