#pragma once

#include "facade/FachadaZirk.h"
#include "model/common/IdDeclaracao.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zirk {
class CadastroTabelas;
}

namespace zirk::bench {

// The heavy declaration every benchmark measures: 1,000 assets, 500 payments, 100 dependants,
// 300 incomes from legal entities of the holder and 100 of the dependants, 200 profits and dividends,
// every month of every monthly sheet and of the demonstratives, and both sets of the rural activity.
// It lives in a data folder of its own under the temporary folder, beside empty declarations of the
// other keys asked for, and a facade assembled over that folder holds it; the folder is removed with
// the object.
class DeclaracaoPesada
{
public:
    static const IdDeclaracao Id;

    // The model of the heavy declaration is the one of the key it is first reached with: Id, which is
    // simplified, unless `completa` asks for the complete model. The facade holds `tabelas`, or else
    // the distributed table files.
    explicit DeclaracaoPesada(const std::vector<std::string> &outrasChaves = {}, bool completa = false,
                              std::shared_ptr<CadastroTabelas> tabelas = nullptr);
    ~DeclaracaoPesada();
    DeclaracaoPesada(const DeclaracaoPesada &) = delete;
    DeclaracaoPesada &operator=(const DeclaracaoPesada &) = delete;

    // A path inside the folder of the run (not the data folder).
    std::string Caminho(const std::string &nome) const { return (m_pasta / nome).string(); }
    // The data folder, ending in '/'.
    const std::string &Dados() const { return m_dados; }
    // The reference tables the program ships, which the checks read.
    static std::string Tabelas();
    FachadaZirk &Fachada() { return *m_fachada; }
    // Id with the model the heavy declaration was built in.
    const IdDeclaracao &Chave() const { return m_id; }
    std::shared_ptr<FachadaZirk> FachadaCompartilhada() const { return m_fachada; }

private:
    IdDeclaracao m_id;
    std::filesystem::path m_pasta;
    std::string m_dados;
    std::shared_ptr<FachadaZirk> m_fachada;
};

} // namespace zirk::bench
