#pragma once

#include <memory>
#include <optional>

// The keyboard's lock keys, as the status bar shows them.
enum class ELockKey { Caps, Num, Scroll };

// Where the state of the lock keys comes from: the desktop, or a test.
class CKeyLockState {
public:
    virtual ~CKeyLockState();
    // On or off; none when the desktop does not say.
    virtual std::optional<bool> IsLocked(ELockKey key) const = 0;
};

// The desktop's: the X server's keyboard indicators when the program runs
// on X11 (Qt itself reports no lock state); elsewhere one that reports none.
std::unique_ptr<CKeyLockState> MakeDesktopKeyLockState();
