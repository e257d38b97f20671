// scripts/format, which CI runs with --check before the tests: it must fail on a misformatted
// file, name only that file, and pass once the file is rewritten. It runs in a scratch git
// repository holding a copy of the script and of the tree's .clang-format, and on the tree.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/layering/ScratchTree.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = CF_SOURCE_DIR;

struct ScriptRun {
    int status;          // exit code, or -1 when the shell did not exit normally
    std::string output;  // stdout and stderr together
};

// Runs a shell command in `repository`, away from any git repository that the test itself may
// have been started in.
ScriptRun Shell(const fs::path& repository, const std::string& line) {
    const std::string command = "cd '" + repository.string() +
                                "' && unset GIT_DIR GIT_WORK_TREE GIT_INDEX_FILE && " + line +
                                " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return {-1, "cannot start: " + command};
    }
    std::string output;
    char buffer[4096];
    for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        output.append(buffer, read);
    }
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ScriptRun RunFormat(const fs::path& repository, const std::string& arguments) {
    return Shell(repository, "scripts/format " + arguments);
}

// A git repository holding a copy of scripts/format and `files`.
fs::path ScratchRepository(const std::string& name, layering::TreeFiles files) {
    files.emplace_back("scripts/format", Read(kSourceDir / "scripts/format"));
    const fs::path repository = layering::ScratchTree::Write(name, files);
    fs::permissions(repository / "scripts/format", fs::perms::owner_exec, fs::perm_options::add);
    EXPECT_EQ(Shell(repository, "git init -q").status, 0);
    return repository;
}

TEST(FormatScript, CheckNamesTheMisformattedFileAndRewritingFixesIt) {
    const std::string formatted = "int Answer() {\n    return 42;\n}\n";
    const fs::path repository = ScratchRepository(
        "format-repository", {{".clang-format", Read(kSourceDir / ".clang-format")},
                              {".gitignore", "/build/\n"},
                              {"src/Good.cpp", formatted},
                              {"src/Bad.h", "int  Answer( ){return 42;}\n"},
                              {"src/notes.txt", "int  Answer( ){return 42;}\n"},
                              {"build/Generated.cpp", "int  Answer( ){return 42;}\n"}});

    const ScriptRun check = RunFormat(repository, "--check");
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.output, "format: src/Bad.h is not formatted (run scripts/format)\n");

    const ScriptRun rewrite = RunFormat(repository, "");
    EXPECT_EQ(rewrite.status, 0) << rewrite.output;
    EXPECT_EQ(Read(repository / "src/Bad.h"), formatted);
    EXPECT_EQ(Read(repository / "src/Good.cpp"), formatted);
    EXPECT_EQ(Read(repository / "build/Generated.cpp"), "int  Answer( ){return 42;}\n");

    const ScriptRun recheck = RunFormat(repository, "--check");
    EXPECT_EQ(recheck.status, 0);
    EXPECT_EQ(recheck.output, "");

    const ScriptRun unknown = RunFormat(repository, "--fix");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.output, "usage: scripts/format [--check]\n");
}

TEST(FormatScript, ARepositoryWithoutSourcesPasses) {
    const fs::path repository =
        ScratchRepository("format-empty", {{"README.md", "int  Answer( ){return 42;}\n"}});
    for (const char* arguments : {"--check", ""}) {
        SCOPED_TRACE(arguments);
        const ScriptRun run = RunFormat(repository, arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.output, "");
    }
}

TEST(FormatScript, TheTreeIsFormatted) {
    const ScriptRun check = RunFormat(kSourceDir, "--check");
    EXPECT_EQ(check.status, 0) << check.output;
}

}  // namespace
