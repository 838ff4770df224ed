#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zirk::caixapreta {

// A declaration file written for delivery, read as the side that receives it reads it: lines parted by
// CR LF, each a record whose first two characters are its code (the header's, "ZI", from the system's
// name), the fields at fixed columns, and a control number in the last 10 columns.
class ArquivoDeEntrega
{
public:
    explicit ArquivoDeEntrega(const std::filesystem::path &arquivo);

    const std::vector<std::string> &Linhas() const { return m_linhas; }
    // The text at the columns `primeira` to `ultima`, counted from 1, of the `vez`-th line of that code
    // (from 1); empty when there is no such line.
    std::string Campo(const std::string &codigo, int primeira, int ultima, int vez = 1) const;
    // Each line whose control number is not the checksum of the checksum library over what the line
    // holds (the header's over the file's name too), and a header whose declaration hash does not
    // chain the lines after it: empty when every one holds.
    std::vector<std::string> ControlesErrados() const;

private:
    std::string m_nome;
    std::vector<std::string> m_linhas;
};

} // namespace zirk::caixapreta
