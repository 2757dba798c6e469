// Reads back what the trace wrote.
#pragma once

#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace pcat::test {

struct TraceRecord {
    std::string head; // as "PCAT_x ENTER outer wrapper A": call ids are lettered as they appear
    std::string body; // with "call id A" likewise
};

// Throws if anything in the file is not part of a whole record.
inline std::vector<TraceRecord> read_trace(const std::string &path) {
    static const std::regex timestamp(R"(T=\d+\.\d{6})");
    static const std::regex head(
        R"((\w+)(?:\(\)  // <-- (ENTER nonblocking function)|\(  // <-- (ENTER outer wrapper|EXIT outer wrapper|EXIT nonblocking function)) \(call id (\d+)\))");

    std::ifstream file(path);
    std::vector<TraceRecord> records;
    std::map<std::string, std::string> letters;
    for (std::string line; std::getline(file, line);) {
        std::smatch parts;
        if (!std::regex_match(line, timestamp) || !std::getline(file, line) ||
            !std::regex_match(line, parts, head))
            throw std::runtime_error("not the start of a trace record: " + line);
        const std::string id = parts[4];
        const std::string &letter =
            letters.try_emplace(id, 1, static_cast<char>('A' + letters.size() % 26)).first->second;
        TraceRecord record{parts[1], ""};
        record.head += " " + parts[2].str() + parts[3].str() + " " + letter;

        while (std::getline(file, line) && !line.empty()) {
            if (!line.starts_with("  ") && !line.starts_with(") ;"))
                throw std::runtime_error("not a line of a trace record: " + line);
            if (const size_t at = line.find("call id " + id); at != std::string::npos)
                line.replace(at + 8, id.size(), letter);
            record.body += line + "\n";
        }
        if (!file)
            throw std::runtime_error("a trace record has no end");
        records.push_back(record);
    }
    return records;
}

} // namespace pcat::test
