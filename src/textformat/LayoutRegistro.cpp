#include "textformat/LayoutRegistro.h"

#include "textformat/TRegistroTXT.h"

#include <string>

namespace zirk {

LayoutRegistro::LayoutRegistro(std::initializer_list<Parte> partes, Moldura moldura, bool contadores)
    : m_partes(partes)
    , m_moldura(moldura)
    , m_contadores(contadores)
{
}

void LayoutRegistro::Montar(TRegistroTXT &registro, bool controle, bool comCodigo) const
{
    if (m_moldura == Moldura::Completa || m_moldura == Moldura::SemCpf)
        Adicionar(registro, CampoCodigo, controle);
    if (m_moldura == Moldura::Completa)
        Adicionar(registro, CampoCpf, controle);
    for (const Parte &parte : m_partes)
        for (const CampoLayout &campo : parte)
            Adicionar(registro, campo, controle);
    if (m_contadores)
        Zerar(registro);
    if (comCodigo && (m_moldura == Moldura::Completa || m_moldura == Moldura::SemCpf))
        registro.ObterCampo(std::string(CampoCodigo.nome)).SetConteudo(registro.GetCodigo());
    if (m_moldura != Moldura::Nenhuma)
        Adicionar(registro, CampoControle, controle);
}

void LayoutRegistro::Adicionar(TRegistroTXT &registro, const CampoLayout &campo, bool controle)
{
    if (controle && campo.controle)
        registro.AdicionarCampoControle(std::string(campo.nome), std::string(campo.tipo), true);
    else
        registro.AdicionarCampo(std::string(campo.nome), std::string(campo.tipo));
}

void LayoutRegistro::Zerar(TRegistroTXT &registro) const
{
    for (const Parte &parte : m_partes)
        for (const CampoLayout &campo : parte)
            registro.ObterCampo(std::string(campo.nome)).SetConteudoInteiro(0);
}

} // namespace zirk
