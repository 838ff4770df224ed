#include "textformat/LayoutRegistro.h"

#include "textformat/TRegistroTXT.h"

namespace zirk {

LayoutRegistro::LayoutRegistro()
    : LayoutRegistro({})
{
}

LayoutRegistro::LayoutRegistro(std::initializer_list<Parte> partes, Moldura moldura, bool contadores)
    : m_partes(partes)
    , m_moldura(moldura)
    , m_contadores(contadores)
{
    if (m_moldura == Moldura::Completa || m_moldura == Moldura::SemCpf)
        Ler(CampoCodigo);
    if (m_moldura == Moldura::Completa)
        Ler(CampoCpf);
    for (const Parte &parte : m_partes)
        for (const CampoLayout &campo : parte)
            Ler(campo);
    if (m_moldura != Moldura::Nenhuma)
        Ler(CampoControle);
}

void LayoutRegistro::Ler(const CampoLayout &campo)
{
    m_campos.push_back(
        {std::string(campo.nome), TCampoTXT::LerTipo(std::string(campo.tipo)), campo.controle});
}

void LayoutRegistro::Montar(TRegistroTXT &registro, bool controle, bool comCodigo) const
{
    registro.ReservarCampos(m_campos.size());
    for (const CampoLido &campo : m_campos)
        registro.AdicionarCampo(campo.nome, campo.tipo, controle && campo.controle);
    // The counters and the code are set once the line holds every field; a lookup by name finds the
    // first of that name, as it would have among the fields added so far.
    if (m_contadores)
        Zerar(registro);
    if (comCodigo && (m_moldura == Moldura::Completa || m_moldura == Moldura::SemCpf))
        registro.ObterCampo(CampoCodigo.nome).SetConteudo(registro.GetCodigo());
}

void LayoutRegistro::Zerar(TRegistroTXT &registro) const
{
    for (const Parte &parte : m_partes)
        for (const CampoLayout &campo : parte)
            registro.ObterCampo(campo.nome).SetConteudoInteiro(0);
}

} // namespace zirk
