/*
 * Gathers the messages of the core in call order until a command either throws the last one as its
 * error or prints the lot to standard error and empties the list.
 */
#include "cli/cli_port.h"

#include <iostream>

#include "cli/commands.h"
#include "resources/terminal_text.h"

namespace vorlan::cli {

void CliPort::ShowMessage(const std::string& text, MessageIcon) {
    m_messages.push_back(text);
}

bool CliPort::AskYesNo(const std::string& text, MessageIcon) {
    m_messages.push_back(text);
    return false;
}

void CliPort::Refuse(const std::string& fallback) const {
    throw CliError(m_messages.empty() ? fallback : m_messages.back());
}

void CliPort::PrintWarnings() {
    for (std::size_t i = 0; i < m_messages.size();) {
        // Merges neighbours only: the messages A, A, B, A give A (2 times), then B, then A.
        std::size_t same = i + 1;
        while (same < m_messages.size() && m_messages[same] == m_messages[i])
            ++same;
        std::cerr << "vorlan-cli: warning: " << TerminalSafe(m_messages[i]);
        if (same - i > 1)
            std::cerr << " (" << same - i << " times)";
        std::cerr << '\n';
        i = same;
    }
    m_messages.clear();
}

}  // namespace vorlan::cli
