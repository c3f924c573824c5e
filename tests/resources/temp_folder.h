/*
 * Gives a test a folder of its own and an environment that points into it, both undone when the
 * test's scope ends. TempFolder creates the folder, then holds one EnvironmentVariable for each
 * variable it redirects; their destructors put the old values back. The environment belongs to the
 * whole process, so code that reads these variables must run while the TempFolder exists.
 */
#pragma once

// A temporary folder per test, with HOME and the XDG folders pointed into it so that nothing
// ever touches the real home folder. Shared by the test programs of several folders.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vorlan::test {

class EnvironmentVariable {
  public:
    EnvironmentVariable(std::string name, const std::string& value) : m_name(std::move(name)) {
        // The old value is copied before setenv, which may invalidate the pointer from getenv.
        if (const char* old = std::getenv(m_name.c_str()))
            m_old = old;
        ::setenv(m_name.c_str(), value.c_str(), 1);
    }
    // A copy would restore the variable a second time, possibly while the original still needs its
    // value.
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;
    ~EnvironmentVariable() {
        // A variable that did not exist before is removed again, since an empty value is not the
        // same as none.
        if (m_old)
            ::setenv(m_name.c_str(), m_old->c_str(), 1);
        else
            ::unsetenv(m_name.c_str());
    }

  private:
    std::string m_name;
    std::optional<std::string> m_old;
};

class TempFolder {
  public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vorlan-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, hence the writable buffer.
        m_path = std::string(::mkdtemp(pattern.data())) + "/";
        std::filesystem::create_directories(m_path + "home");
        m_env.emplace_back(std::make_unique<EnvironmentVariable>("HOME", m_path + "home"));
        m_env.emplace_back(
            std::make_unique<EnvironmentVariable>("XDG_CONFIG_HOME", m_path + "home/.config"));
        m_env.emplace_back(
            std::make_unique<EnvironmentVariable>("XDG_DATA_HOME", m_path + "home/.local/share"));
        m_env.emplace_back(
            std::make_unique<EnvironmentVariable>("XDG_STATE_HOME", m_path + "home/.local/state"));
        std::filesystem::create_directories(m_path + "home/.run");
        m_env.emplace_back(
            std::make_unique<EnvironmentVariable>("XDG_RUNTIME_DIR", m_path + "home/.run"));
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // The error code keeps remove_all from throwing out of the destructor. The variables are
        // restored afterwards, when m_env is destroyed.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    // Ends with '/'.
    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& relative) const { return m_path + relative; }

    // Writes bytes to a file below the folder, creating its folders.
    std::string Write(const std::string& relative, const std::string& bytes) const {
        const std::string path = m_path + relative;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // An existing file is replaced, so a test can write the same name again with new content.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    static std::string Read(const std::string& path) {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

  private:
    std::string m_path;
    std::vector<std::unique_ptr<EnvironmentVariable>> m_env;
};

}  // namespace vorlan::test
