/*
 * Collects a document's records by code once, at construction, and answers searches from that
 * collection. De gives the records of one code, DoItem narrows them to an item, and
 * VerificarPessoa compares the CPF in all collected records with the one in the file's name.
 */
#include "operations/imports/RegistrosPorCodigo.h"

#include "model/common/Excecoes.h"
#include "model/common/TMsgErro.h"
#include "model/common/Texto.h"
#include "operations/imports/ImportacaoArquivo.h"

#include <filesystem>

namespace zirk {

namespace {

int Numero(const TRegistroTXT &registro, const char *campo)
{
    return registro.ObterCampo(campo).GetConteudoInteiro();
}

} // namespace

RegistrosPorCodigo::RegistrosPorCodigo(DocumentoTXT &documento, std::initializer_list<const char *> codigos)
{
    // Only codes listed here can be found later or are covered by VerificarPessoa.
    for (const char *codigo : codigos)
        m_porCodigo.emplace_back(codigo, documento.ObterRegistros(codigo));
}

const std::vector<TRegistroTXT *> &RegistrosPorCodigo::De(const std::string &codigo) const
{
    for (const auto &[nome, registros] : m_porCodigo)
        if (nome == codigo)
            return registros->Itens();
    // Static, so that the returned reference stays valid. A code that was not listed therefore
    // reads as having no records instead of failing.
    static const std::vector<TRegistroTXT *> nenhum;
    return nenhum;
}

std::vector<const TRegistroTXT *> RegistrosPorCodigo::DoItem(const std::string &codigo, int item,
                                                             const char *campo, int valor) const
{
    std::vector<const TRegistroTXT *> encontrados;
    // With a null campo the item number alone decides and valor is ignored; the order of the test
    // keeps the null from reaching Numero.
    for (const TRegistroTXT *registro : De(codigo))
        if (Numero(*registro, "NR_ITEM") == item && (!campo || Numero(*registro, campo) == valor))
            encontrados.push_back(registro);
    return encontrados;
}

void RegistrosPorCodigo::VerificarPessoa(const std::string &caminho) const
{
    const std::string prefixoCpf = ImportacaoArquivo::PrefixoCpf(caminho);
    const std::string arquivo = std::filesystem::path(caminho).filename().string();
    // Only as many characters as the prefix has are compared, so 12345678 accepts any CPF starting
    // with those digits. The first record that differs refuses the whole file, naming its code and
    // CPF.
    for (const auto &[codigo, registros] : m_porCodigo)
        for (const TRegistroTXT *registro : registros->Itens())
            if (const std::string cpf = registro->ObterCampo("NR_CPF").GetConteudo();
                Texto::Copiar(cpf, 0, Texto::Comprimento(prefixoCpf)) != prefixoCpf)
                throw EInvalido(TMsgErro::FmtMsgErr(OutraPessoa, {codigo, cpf, arquivo}));
}

} // namespace zirk
