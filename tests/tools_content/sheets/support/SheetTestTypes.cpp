/*
 * Applies CF_REFLECT once to each of the four sheet test components.
 */
#include "tests/tools_content/sheets/support/SheetTestTypes.h"

CF_REFLECT(sheet_tests::SheetAbility);
CF_REFLECT(sheet_tests::SheetStrongAbility);
CF_REFLECT(sheet_tests::SheetPart);
CF_REFLECT(sheet_tests::SheetCell);
