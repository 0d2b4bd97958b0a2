#include "app/KeyLockState.h"

#include <QGuiApplication>
#include <array>

// Xlib's headers define names (None, Bool, Status, ...) that clash with Qt's:
// they come after Qt's, and only this file sees them.
#include <X11/XKBlib.h>

CKeyLockState::~CKeyLockState() = default;

namespace {

class CNoKeyLockState : public CKeyLockState {
public:
    std::optional<bool> IsLocked(ELockKey) const override { return std::nullopt; }
};

// The named indicators of the core keyboard, through the XKB extension.
class CXkbKeyLockState : public CKeyLockState {
public:
    explicit CXkbKeyLockState(Display* display) : m_display(display) {
        const char* names[] = {"Caps Lock", "Num Lock", "Scroll Lock"};
        for (std::size_t i = 0; i < m_atoms.size(); ++i)
            m_atoms[i] = XInternAtom(m_display, names[i], True);
    }

    std::optional<bool> IsLocked(ELockKey key) const override {
        const Atom atom = m_atoms[static_cast<std::size_t>(key)];
        if (atom == 0)
            return std::nullopt;
        Bool on = False;
        if (!XkbGetNamedIndicator(m_display, atom, nullptr, &on, nullptr, nullptr))
            return std::nullopt;
        return on != False;
    }

private:
    Display* m_display;
    std::array<Atom, 3> m_atoms{};
};

bool HasXkb(Display* display) {
    int opcode = 0, event = 0, error = 0;
    int major = XkbMajorVersion, minor = XkbMinorVersion;
    return XkbQueryExtension(display, &opcode, &event, &error, &major, &minor);
}

} // namespace

std::unique_ptr<CKeyLockState> MakeDesktopKeyLockState() {
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        if (Display* display = x11->display(); display && HasXkb(display))
            return std::make_unique<CXkbKeyLockState>(display);
    }
    return std::make_unique<CNoKeyLockState>();
}
