#pragma once

#include "platform/core/Event.h"

#include <QString>

namespace orbicard {

class Controller;
class Widget;
class Window;

/// The two pages of help, one on the buttons and one on the gestures.
class HelpPages : public Tracked {
public:
    /// The screen's child `stripName` is hidden while the help is open.
    HelpPages(const Window& screen, QString eventId, const QString& stripName);

    Event<bool> onOpenChanged;

private:
    void open();
    void turnPage();
    void setOpen(bool open);

    Controller& ctrHelp;
    Widget& m_strip;
    QString m_eventId;
};

} // namespace orbicard
