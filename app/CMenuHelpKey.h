#pragma once

#include <QObject>
#include <functional>

class QMenu;

// F1 on the highlighted command of a watched menu: the menus close and the
// help is asked for that command (its number + the command help base, with
// the context command). A highlighted sub-menu or no highlight: nothing.
class CMenuHelpKey : public QObject {
    Q_OBJECT
public:
    using HelpRoute = std::function<void(unsigned helpData, unsigned command)>;
    CMenuHelpKey(HelpRoute route, QObject* parent);

    void Watch(QMenu* menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HelpRoute m_route;
};
