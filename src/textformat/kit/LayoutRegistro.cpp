#include "textformat/kit/LayoutRegistro.h"

#include "textformat/kit/LayoutCompilado.h"
#include "textformat/kit/TRegistroTXT.h"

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
    m_comControle = Compilar(true);
    m_semControle = Compilar(false);
}

namespace {

// A record that only holds the fields a layout compiles.
class RegistroCompilado : public TRegistroTXT
{
public:
    void DefinirLayout(int, const std::string &) override { }
};

} // namespace

std::shared_ptr<const LayoutCompilado> LayoutRegistro::Compilar(bool controle) const
{
    RegistroCompilado registro;
    Adicionar(registro, controle);
    return std::make_shared<const LayoutCompilado>(registro.GetCampos(), registro.TamanhoRegistro());
}

void LayoutRegistro::Ler(const CampoLayout &campo)
{
    m_campos.push_back(
        {std::string(campo.nome), TCampoTXT::LerTipo(std::string(campo.tipo)), campo.controle});
}

void LayoutRegistro::Adicionar(TRegistroTXT &registro, bool controle) const
{
    registro.ReservarCampos(registro.GetCampos().size() + m_campos.size());
    for (const CampoLido &campo : m_campos)
        registro.AdicionarCampo(campo.nome, campo.tipo, controle && campo.controle);
    // The counters are set once the line holds every field; a lookup by name finds the first of
    // that name, as it would have among the fields added so far.
    if (m_contadores)
        Zerar(registro);
}

void LayoutRegistro::Montar(TRegistroTXT &registro, bool controle, bool comCodigo) const
{
    const bool daMoldura = comCodigo && (m_moldura == Moldura::Completa || m_moldura == Moldura::SemCpf);
    if (registro.GetCampos().empty()) {
        const std::shared_ptr<const LayoutCompilado> &compilado = controle ? m_comControle : m_semControle;
        registro.AssumirCampos(compilado);
        // The record's fields are exactly the compiled ones: the code goes where the layout
        // placed it, found once when the layout was compiled.
        if (daMoldura && compilado->lugarCodigo != IndiceCampos::Ausente) {
            registro.CampoNoLugar(static_cast<size_t>(compilado->lugarCodigo))
                .SetConteudo(registro.GetCodigo());
            return;
        }
    } else {
        Adicionar(registro, controle);
    }
    if (daMoldura)
        registro.ObterCampo(CampoCodigo.nome).SetConteudo(registro.GetCodigo());
}

void LayoutRegistro::Zerar(TRegistroTXT &registro) const
{
    for (const Parte &parte : m_partes)
        for (const CampoLayout &campo : parte)
            registro.ObterCampo(campo.nome).SetConteudoInteiro(0);
}

} // namespace zirk
