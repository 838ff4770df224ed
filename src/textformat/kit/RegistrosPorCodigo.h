#pragma once

#include "textformat/kit/DocumentoTXT.h"

#include <functional>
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

    static constexpr const char *BemRepetido
        = "O arquivo traz mais de uma vez o bem de número %d (registro %s). Nenhum dado foi lido.";

    // A number that a field must hold for a record to be taken.
    using Chave = std::pair<const char *, int>;
    // The order of two records: negative when the first goes first, positive when the second does, 0 on
    // a tie.
    using Ordem = std::function<int(const TRegistroTXT &, const TRegistroTXT &)>;
    // Whether two records that the order ties name one item.
    using MesmoItem = std::function<bool(const TRegistroTXT &, const TRegistroTXT &)>;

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
    // `registros` in `ordem`'s order, those it ties in the order they came; without an order, as they
    // came. Two of a tie that name one
    // item, whose parts would then be either's, are refused with EInvalido BemRepetido naming the item's
    // number and code.
    static std::vector<const TRegistroTXT *> EmOrdem(std::vector<const TRegistroTXT *> registros,
                                                     const Ordem &ordem, const MesmoItem &mesmoItem);
    // A file of one person, named after the CPF: every record read must carry in "NR_CPF" a CPF that
    // begins with `prefixoCpf`, since an import replaces only that person's items. EInvalido
    // OutraPessoa, naming `arquivo`, for the first that does not.
    void VerificarPessoa(const std::string &prefixoCpf, const std::string &arquivo) const;

private:
    std::vector<std::pair<std::string, std::unique_ptr<ListaRegistros>>> m_porCodigo;
};

} // namespace zirk
