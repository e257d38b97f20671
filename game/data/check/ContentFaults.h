#pragma once
// The fault list of the game's content check and the lookups its rules share: whether a name
// has its template, as the game's loaders would find it. A lookup answers the fault's words, or
// nothing when the name is fine. Used under ContentValidator::QuietLog.

#include <optional>
#include <string>
#include <vector>

class ContentFaults {
public:
    // "<file>: <field>: <what>", or "<file>: <what>" without a field.
    void Add(const std::string& file, const std::string& field, const std::string& what);
    std::vector<std::string>& lines() { return mLines; }

    static std::optional<std::string> SkillMissing(const std::string& name);
    static std::optional<std::string> WeaponMissing(const std::string& name);
    static std::optional<std::string> WeaponModelMissing(const std::string& name);
    static std::optional<std::string> MachineMissing(const std::string& name, int level);
    static std::optional<std::string> EnemyEntryMissing(const std::string& name);
    static std::optional<std::string> BuffEntryMissing(const std::string& name);
    static std::optional<std::string> MapMissing(int section, int level);
    // Any template at all: the view templates' components belong to the fight above.
    static std::optional<std::string> TemplateFileMissing(const std::string& path);
    // The room that the fight shows behind the board of a level numbered `level`.
    static std::optional<std::string> RoomMissing(int level);

    // "<name>[<index>]".
    static std::string Indexed(const std::string& name, std::size_t index);

private:
    std::vector<std::string> mLines;
};
