#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <stdexcept>

namespace {

// A number format with ',' as decimal separator for the C++ streams, whatever the environment says.
class VirgulaDecimal : public std::numpunct<char>
{
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

} // namespace

int main(int argc, char **argv)
{
    // Take the environment's locale (LC_ALL) for the C library and a ',' decimal for C++ streams: the
    // program must give the same results under any of them.
    std::locale ambiente = std::locale::classic();
    if (std::setlocale(LC_ALL, "")) {
        try {
            ambiente = std::locale("");
        } catch (const std::runtime_error &) {
        }
    }
    std::locale::global(std::locale(ambiente, new VirgulaDecimal));
    // What Qt's dialogs remember (the file chooser's folders) goes to a configuration folder beside the
    // tests, never to the user's.
    const auto configuracao = std::filesystem::absolute(argv[0]).parent_path() / "configuracao_do_usuario";
    setenv("XDG_CONFIG_HOME", configuracao.c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
