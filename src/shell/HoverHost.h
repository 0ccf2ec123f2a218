#pragma once

class QWidget;

// A window or panel whose picture buttons and lights all go back to their
// normal pictures when the pointer moves onto one of its children (the
// theory host's strip, the progress chart's lights).
class HoverHost {
public:
    virtual ~HoverHost() = default;
    virtual void reset() = 0;
};

// The nearest ancestor of `widget` that is a HoverHost, or null.
HoverHost* hover_host(QWidget* widget);
