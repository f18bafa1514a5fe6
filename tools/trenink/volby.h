#pragma once

// The tools' command lines: --name value pairs, every name checked against the known ones.

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>

namespace trenink {

class Volby {
public:
    // False (with a message) on an unknown name or a name without its value.
    bool nacti(int argc, char** argv, const std::map<std::string, std::string>& vychozi)
    {
        hodnoty_ = vychozi;
        for (int i = 0; i < argc; i += 2) {
            const std::string jmeno = argv[i];
            if (jmeno.rfind("--", 0) != 0 || !hodnoty_.count(jmeno.substr(2)) || i + 1 >= argc) {
                std::fprintf(stderr, "bad option %s\n", jmeno.c_str());
                return false;
            }
            hodnoty_[jmeno.substr(2)] = argv[i + 1];
        }
        return true;
    }
    std::string text(const std::string& j) const { return hodnoty_.at(j); }
    long cislo(const std::string& j) const { return std::strtol(hodnoty_.at(j).c_str(), nullptr, 10); }
    double realne(const std::string& j) const { return std::strtod(hodnoty_.at(j).c_str(), nullptr); }
    int vlaken() const
    {
        const long n = cislo("threads");
        return n > 0 ? int(n) : int(std::max(1u, std::thread::hardware_concurrency() - 1));
    }

private:
    std::map<std::string, std::string> hodnoty_;
};

} // namespace trenink
