/*
 * Builds the field's display text; value_or turns a failed conversion into an empty text.
 */
#include "framework/core/record/DbfField.h"

#include "engine/text/TextFormat.h"
#include "framework/core/ex/ExConversion.h"

std::string DbfField::ToString() const {
    return engine::TextFormat::Format("columnName={0} value={1}", m_columnName,
                                      ExConversion::To<std::string>(m_value).value_or(""));
}
