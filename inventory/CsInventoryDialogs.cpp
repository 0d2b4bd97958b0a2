/*
 * Gives the dialog interface its virtual destructor, defined out of line here.
 */
#include "inventory/CsInventoryDialogs.h"

CsInventoryDialogs::~CsInventoryDialogs() = default;
