#pragma once

#include "textformat/kit/DocumentoTXT.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zirk {

// The records of each of the given codes of one file, read once, for readers that build an item from
// a record and its companions of the same keys.
class RegistrosPorCodigo
{
public:
    static constexpr const char *OutraPessoa
        = "O registro %s traz o CPF %s, que não é o da pessoa do arquivo %s.\rOperação cancelada.";

    // A number that a field must hold for a record to be taken.
    using Chave = std::pair<const char *, int>;

    RegistrosPorCodigo(DocumentoTXT &documento, const std::vector<std::string> &codigos);

    // The CPF of the contributor a record belongs to, in "NR_CPF".
    static std::string Cpf(const TRegistroTXT &registro);

    // Those of the code, in file order; none for a code not read.
    const std::vector<TRegistroTXT *> &De(const std::string &codigo) const;
    // Those of the code whose "NR_ITEM" is `item` and, when a field is named, whose `campo` holds
    // `valor`; in file order.
    std::vector<const TRegistroTXT *> DoItem(const std::string &codigo, int item, const char *campo = nullptr,
                                             int valor = 0) const;
    // Those of the code whose "NR_CPF" is `cpf` and whose fields hold every number of `chaves`; in file
    // order.
    std::vector<const TRegistroTXT *> DaPessoa(const std::string &codigo, const std::string &cpf,
                                               std::initializer_list<Chave> chaves) const;
    // A file of one person, named after the CPF: every record read must carry in "NR_CPF" a CPF that
    // begins with `prefixoCpf`, since an import replaces only that person's items. EInvalido
    // OutraPessoa, naming `arquivo`, for the first that does not.
    void VerificarPessoa(const std::string &prefixoCpf, const std::string &arquivo) const;

private:
    std::vector<std::pair<std::string, std::unique_ptr<ListaRegistros>>> m_porCodigo;
};

} // namespace zirk
