/*
 * Provides the plain cell behaviour, which passes text through unchanged, and the shared factory
 * and paste switch. CGridControls asks that factory for one object per control kind and serves
 * them by number.
 */
#include "foundation/grid/CGridControl.h"

#include "foundation/grid/CGxUnitValCtrl.h"

namespace {
bool g_pasteConversion = false;
} // namespace

CGridControl::~CGridControl() = default;

QString CGridControl::GetControlText(const QString& value, const CGridStyle&) const {
    return value;
}

bool CGridControl::GetValue(const QString& editText, const CGridStyle&, QString& value) const {
    value = editText;
    return true;
}

bool CGridControl::ConvertControlTextToValue(QString&, const CGridStyle&) const {
    return true;
}

CGridControlFactory::~CGridControlFactory() = default;

std::unique_ptr<CGridControl> CGridControlFactory::CreateControl(EGridControl) {
    return std::make_unique<CGridControl>();
}

CGridControls::CGridControls() {
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        m_controls[i] = GridControlFactory().CreateControl(EGridControl(i));
}

const CGridControl& CGridControls::Get(EGridControl control) const {
    // A kind outside the table falls back to the control of kind 0, so the result is a valid
    // reference for any number.
    int i = int(control);
    if (i < 0 || i >= kGridControlKinds)
        i = 0;
    return *m_controls[static_cast<std::size_t>(i)];
}

// The program's own factory serves every grid, so unit cells convert in
// every grid, tests and tools included.
CGridControlFactory& GridControlFactory() {
    // Built on the first call, so it is ready whichever grid asks first.
    static CSGxControlFactory factory;
    return factory;
}

bool IsPasteConversionOn() {
    return g_pasteConversion;
}

CPasteConversionScope::CPasteConversionScope() : m_previous(g_pasteConversion) {
    g_pasteConversion = true;
}

CPasteConversionScope::~CPasteConversionScope() {
    // Restoring the earlier state, not false, keeps an outer scope on when a nested one ends.
    g_pasteConversion = m_previous;
}
