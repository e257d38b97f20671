#pragma once
// One named value of a DbfRecord. The value may be of any type and keeps it (a std::any; empty
// is null). Objects are held as std::shared_ptr.

#include <any>
#include <string>
#include <utility>

class DbfField {
public:
    DbfField() = default;
    DbfField(std::string columnName, std::any value)
        : m_columnName(std::move(columnName)), m_value(std::move(value)) {}

    const std::string& GetColumnName() const { return m_columnName; }
    void SetColumnName(std::string columnName) { m_columnName = std::move(columnName); }
    const std::any& GetValue() const { return m_value; }
    void SetValue(std::any value) { m_value = std::move(value); }

    // "columnName=<name> value=<value>"; values of a basic kind show as text, others as nothing.
    std::string ToString() const;

private:
    std::string m_columnName;
    std::any m_value;
};
