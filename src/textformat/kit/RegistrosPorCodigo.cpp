/*
 * Takes the record lists of the requested codes from a document at construction, then answers each
 * selection by scanning them from the front. DoItem and DaPessoa both start from De and filter its
 * records by field values. EmOrdem needs no instance: it sorts whatever records it is handed.
 * Selections hand out pointers and copy no record.
 */
#include "textformat/kit/RegistrosPorCodigo.h"

#include "base/messages/TMsgErro.h"
#include "base/text/Texto.h"
#include "model/common/Excecoes.h"

#include <algorithm>

namespace zirk {

RegistrosPorCodigo::RegistrosPorCodigo(DocumentoTXT &documento, const std::vector<std::string> &codigos)
{
    // A code given twice gets two entries, of which De reaches only the first.
    for (const std::string &codigo : codigos)
        m_porCodigo.emplace_back(codigo, documento.ObterRegistros(codigo));
}

std::string RegistrosPorCodigo::Cpf(const TRegistroTXT &registro)
{
    return registro.ObterCampo("NR_CPF").GetConteudo();
}

const std::vector<TRegistroTXT *> &RegistrosPorCodigo::De(const std::string &codigo) const
{
    for (const auto &[nome, registros] : m_porCodigo)
        if (nome == codigo)
            return registros->Itens();
    // Static, so the reference returned for an unread code outlives the call.
    static const std::vector<TRegistroTXT *> nenhum;
    return nenhum;
}

std::vector<const TRegistroTXT *> RegistrosPorCodigo::DoItem(const std::string &codigo, int item,
                                                             const char *campo, int valor) const
{
    std::vector<const TRegistroTXT *> encontrados;
    // With a null campo the second test is skipped and valor is ignored.
    for (const TRegistroTXT *registro : De(codigo))
        if (registro->Inteiro("NR_ITEM") == item && (!campo || registro->Inteiro(campo) == valor))
            encontrados.push_back(registro);
    return encontrados;
}

std::vector<const TRegistroTXT *> RegistrosPorCodigo::DaPessoa(const std::string &codigo,
                                                               const std::string &cpf,
                                                               std::initializer_list<Chave> chaves) const
{
    std::vector<const TRegistroTXT *> encontrados;
    for (const TRegistroTXT *registro : De(codigo)) {
        bool igual = Cpf(*registro) == cpf;
        // Once igual is false, no further field is read; with no chaves the CPF alone decides.
        for (const auto &[campo, numero] : chaves)
            igual = igual && registro->Inteiro(campo) == numero;
        if (igual)
            encontrados.push_back(registro);
    }
    return encontrados;
}

std::vector<const TRegistroTXT *> RegistrosPorCodigo::EmOrdem(std::vector<const TRegistroTXT *> registros,
                                                              const Ordem &ordem, const MesmoItem &mesmoItem)
{
    // No order means no ties, so the duplicate check is skipped too.
    if (!ordem)
        return registros;
    std::stable_sort(registros.begin(), registros.end(),
                     [&](const auto *a, const auto *b) { return ordem(*a, *b) < 0; });
    // Sorting made ties adjacent, so inicio to fim is one run: keys 1, 1, 2 give a run of two,
    // then one of one. Each pair in a run is compared, since two records of one item need not be
    // neighbours.
    for (auto inicio = registros.begin(); inicio != registros.end();) {
        const auto fim = std::find_if(inicio + 1, registros.end(),
                                      [&](const auto *registro) { return ordem(**inicio, *registro) != 0; });
        for (auto a = inicio; a != fim; ++a)
            for (auto b = a + 1; b != fim; ++b)
                if (mesmoItem(**a, **b))
                    throw EInvalido(TMsgErro::FmtMsgErr(
                        BemRepetido, {static_cast<long long>((*a)->Inteiro("NR_ITEM")), (*a)->GetCodigo()}));
        inicio = fim;
    }
    return registros;
}

void RegistrosPorCodigo::VerificarPessoa(const std::string &prefixoCpf, const std::string &arquivo) const
{
    // Goes code by code, so the record reported is the first in that order, not necessarily in the
    // file's.
    for (const auto &[codigo, registros] : m_porCodigo)
        for (const TRegistroTXT *registro : registros->Itens())
            if (const std::string cpf = Cpf(*registro);
                Texto::Copiar(cpf, 0, Texto::Comprimento(prefixoCpf)) != prefixoCpf)
                throw EInvalido(TMsgErro::FmtMsgErr(OutraPessoa, {codigo, cpf, arquivo}));
}

} // namespace zirk
