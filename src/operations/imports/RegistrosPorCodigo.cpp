#include "operations/imports/RegistrosPorCodigo.h"

namespace zirk {

namespace {

int Numero(const TRegistroTXT &registro, const char *campo)
{
    return registro.ObterCampo(campo).GetConteudoInteiro();
}

} // namespace

RegistrosPorCodigo::RegistrosPorCodigo(DocumentoTXT &documento, std::initializer_list<const char *> codigos)
{
    for (const char *codigo : codigos)
        m_porCodigo.emplace_back(codigo, documento.ObterRegistros(codigo));
}

const std::vector<TRegistroTXT *> &RegistrosPorCodigo::De(const std::string &codigo) const
{
    for (const auto &[nome, registros] : m_porCodigo)
        if (nome == codigo)
            return registros->Itens();
    static const std::vector<TRegistroTXT *> nenhum;
    return nenhum;
}

std::vector<const TRegistroTXT *> RegistrosPorCodigo::DoItem(const std::string &codigo, int item,
                                                             const char *campo, int valor) const
{
    std::vector<const TRegistroTXT *> encontrados;
    for (const TRegistroTXT *registro : De(codigo))
        if (Numero(*registro, "NR_ITEM") == item && (!campo || Numero(*registro, campo) == valor))
            encontrados.push_back(registro);
    return encontrados;
}

} // namespace zirk
