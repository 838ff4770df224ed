/*
 * Binds the street type, state and municipality boxes of a Brazilian address to an Endereco. For
 * each box it builds a field whose functions show the stored value, react to a pick in the list,
 * and check and store the text when the box is left; they return whether the address changed and
 * throw EErroZirk for text no row has. The state decides the rows of the municipality box, and the
 * municipality decides the hidden grid of CEP ranges, so the three are handled in that order. The
 * functions capture this object, which must outlive the fields it gives out.
 */
#include "gui/sheets/identification/LocalidadeEndereco.h"

#include "base/text/Texto.h"
#include "gui/common/CursorEspera.h"
#include "gui/controls/TGUITools.h"
#include "gui/controls/TextoDaLinha.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "model/tables/CadastroTabelas.h"

namespace zirk {

namespace {

// The street type as the table's row names it.
std::string NomeDoTipo(const TGridBox &caixa, int linha)
{
    // A search that finds nothing gives a negative row; the empty name returned for it is what
    // clears the stored type.
    if (linha < 0)
        return "";
    // Column 1 is preferred, and column 0, normalised, stands in when column 1 is empty. Showing
    // and storing both use this name, so a stored type finds its row again.
    const std::string descricao = caixa.GetCell(linha, 1);
    return Texto::Aparar(descricao.empty() ? Formatador::NormalizarTexto(caixa.GetCell(linha, 0))
                                           : descricao);
}

} // namespace

LocalidadeEndereco::LocalidadeEndereco(Controles controles, std::function<IFachadaZirk &()> fachada,
                                       TMsgErro mensagens)
    : m_controles(controles)
    , m_fachada(std::move(fachada))
    , m_mensagens(std::move(mensagens))
{
}

std::vector<CampoFicha<Endereco>> LocalidadeEndereco::Campos()
{
    // The state comes before the municipality because showing the state loads the rows among which
    // the municipality's code is then looked up.
    std::vector<Campo> campos;
    campos.push_back(TipoLogradouro());
    campos.push_back(Uf());
    campos.push_back(Municipio());
    return campos;
}

LocalidadeEndereco::Campo LocalidadeEndereco::TipoLogradouro()
{
    Campo tipo = Campo::Novo(m_controles.tipoLogradouro, "Tipo do Logradouro");
    tipo.mostrar = [this](const Endereco &item) {
        // The stored type is normalised before the comparison, so that a difference of form alone
        // does not hide its row.
        const std::string guardado = Texto::Aparar(Formatador::NormalizarTexto(item.GetTipoLogradouro()));
        int linha = -1;
        // The loop stops at the first match, and an empty stored type skips it, which leaves linha
        // at -1 and the box blank.
        for (int i = 0; !guardado.empty() && i < m_controles.tipoLogradouro->Count() && linha < 0; ++i)
            if (NomeDoTipo(*m_controles.tipoLogradouro, i) == guardado)
                linha = i;
        MostrarTexto(m_controles.tipoLogradouro,
                     linha >= 0 ? m_controles.tipoLogradouro->GetCell(linha, 0) : "");
        m_controles.tipoLogradouro->SelecionarCodigo(TextoDe(m_controles.tipoLogradouro));
    };
    // A kind no row has is refused, the kind stored kept; an emptied box stores no kind.
    tipo.sair = [this](Endereco &item) {
        // The text is looked up in column 0, the form the box shows, while the address receives
        // the name NomeDoTipo gives for that row.
        const std::string texto
            = Formatador::NormalizarTexto(Texto::Aparar(TextoDe(m_controles.tipoLogradouro)));
        const int linha = m_controles.tipoLogradouro->IndexOfCell(0, texto);
        if (linha < 0 && !texto.empty())
            throw EErroZirk(TipoInvalido);
        MostrarTexto(m_controles.tipoLogradouro,
                     linha >= 0 ? m_controles.tipoLogradouro->GetCell(linha, 0) : "");
        const std::string nome = NomeDoTipo(*m_controles.tipoLogradouro, linha);
        // False tells the caller that nothing changed, so leaving the box untouched does not count
        // as an edit.
        if (nome == item.GetTipoLogradouro())
            return false;
        item.SetTipoLogradouro(nome);
        return true;
    };
    tipo.Lembrando(&Endereco::GetTipoLogradouro, &Endereco::SetTipoLogradouro);
    tipo.ligar = [this](QObject *contexto, const Campo::Executor &executar) {
        QObject::connect(m_controles.tipoLogradouro, &TGridBox::ItemClicado, contexto,
                         [this, executar](int linha) {
                             executar([this, linha](Endereco &item) {
                                 item.SetTipoLogradouro(NomeDoTipo(*m_controles.tipoLogradouro, linha));
                                 return true;
                             });
                         });
    };
    return tipo;
}

LocalidadeEndereco::Campo LocalidadeEndereco::Uf()
{
    Campo uf = Campo::Novo(m_controles.uf, "UF");
    uf.mostrar = [this](const Endereco &item) {
        // An address abroad gives an empty code here, which also empties and disables the
        // municipality box.
        const std::string codigo = UfDoBrasil(item);
        MostrarTexto(m_controles.uf, codigo);
        m_controles.uf->SelecionarCodigo(codigo);
        MostrarMunicipios(codigo);
    };
    // Typing a state looks it up at once, and a state of the table offers its municipalities, so that Tab
    // finds their box; the state is stored only as the box is left.
    auto digitada = [this](Endereco &item) {
        // Runs at each edit of the box and only changes what is shown.
        std::string texto = TextoDe(m_controles.uf);
        // Capitals are applied once both letters are there: "sp" becomes "SP", while a lone "s"
        // stays as typed.
        if (texto.size() == 2) {
            texto = QString::fromStdString(texto).toUpper().toStdString();
            MostrarTexto(m_controles.uf, texto);
        }
        m_controles.uf->SelecionarCodigo(texto);
        // Typing the stored state again brings back its stored municipality. Another state of the
        // table only lists its municipalities, and an unfinished code such as "S" leaves the list
        // as it is.
        if (texto == UfDoBrasil(item))
            MostrarMunicipioGuardado(item);
        else if (m_controles.uf->IndexOfCell(0, texto) >= 0)
            MostrarMunicipios(texto);
        return false;
    };
    uf.ligar = [this, digitada](QObject *contexto, const Campo::Executor &executar) {
        // Qt emits textEdited for the user's typing and not for setText, so filling the box from
        // code does not count as typing.
        QObject::connect(m_controles.uf, &QLineEdit::textEdited, contexto,
                         [executar, digitada] { executar(digitada); });
        QObject::connect(m_controles.uf, &TGridBox::ItemClicado, contexto, [this, executar](int linha) {
            executar([this, linha](Endereco &item) { return TrocarUf(item, linha); });
        });
    };
    // A state no row has (an empty box too) is refused, the state and its municipality kept; the state
    // stored, typed again, changes nothing.
    uf.sair = [this](Endereco &item) {
        const std::string texto = QString::fromStdString(TextoDe(m_controles.uf)).toUpper().toStdString();
        MostrarTexto(m_controles.uf, texto);
        m_controles.uf->SelecionarCodigo(texto);
        if (texto == UfDoBrasil(item))
            return false;
        const int linha = m_controles.uf->IndexOfCell(0, texto);
        if (linha < 0) {
            // Typing may already have listed another state's municipalities, so the stored state's
            // list and choice are put back before the refusal.
            MostrarMunicipioGuardado(item);
            throw EErroZirk(UFInvalida);
        }
        return TrocarUf(item, linha);
    };
    // Both values are named because a change of state also empties the municipality; undoing one
    // without the other would leave a mismatched pair.
    uf.Lembrando(&Endereco::GetUF, &Endereco::SetUF)
        .Lembrando(&Endereco::GetMunicipio, &Endereco::SetMunicipio);
    return uf;
}

// A municipality belongs to its state: another state lets it go.
bool LocalidadeEndereco::TrocarUf(Endereco &item, int linha)
{
    // Shared by the pick and by leaving the box; the row must exist, which the latter checks
    // before calling.
    const std::string codigo = m_controles.uf->GetCell(linha, 0);
    m_controles.uf->SelecionarCodigo(codigo);
    // Choosing the stored state again must not reach the lines below, which would drop its
    // municipality.
    if (codigo == item.GetUF().GetCodigo())
        return false;
    item.SetUF(ElementoTabela(codigo, m_controles.uf->GetCell(linha, 1)));
    item.SetMunicipio(ElementoTabela());
    MostrarMunicipios(codigo);
    return true;
}

// The state an address in Brazil shows; the one abroad ("EX") none.
std::string LocalidadeEndereco::UfDoBrasil(const Endereco &item)
{
    const std::string &codigo = item.GetUF().GetCodigo();
    return codigo == "EX" ? std::string() : codigo;
}

LocalidadeEndereco::Campo LocalidadeEndereco::Municipio()
{
    Campo municipio = Campo::Novo(m_controles.municipio, "Município");
    municipio.mostrar = [this](const Endereco &item) {
        MostrarMunicipio(item);
    };
    municipio.ligar = [this](QObject *contexto, const Campo::Executor &executar) {
        QObject::connect(
            m_controles.municipio, &TGridBox::ItemClicado, contexto, [this, executar](int linha) {
                executar([this, linha](Endereco &item) {
                    // The columns are the reverse of the state box: here column 0 is the name and
                    // column 1 the code.
                    const std::string codigo = m_controles.municipio->GetCell(linha, 1);
                    if (codigo == item.GetMunicipio().GetCodigo())
                        return false;
                    // The old CEP goes first because PreencherCep writes one only for a
                    // municipality with a single CEP; otherwise the previous municipality's CEP
                    // would remain.
                    EsquecerCep(item);
                    item.SetMunicipio(ElementoTabela(codigo, m_controles.municipio->GetCell(linha, 0)));
                    PreencherCep(item, codigo);
                    return true;
                });
            });
    };
    // A name no row has is refused, the municipality and its CEP kept; an emptied box lets them go.
    municipio.sair = [this](Endereco &item) {
        const std::string texto = TextoDe(m_controles.municipio);
        const int linha = m_controles.municipio->IndexOfCell(0, texto);
        if (linha < 0 && !Texto::Aparar(texto).empty())
            throw EErroZirk(MunicipioInvalido);
        // With no row the code is empty, so a box left blank over an address without municipality
        // compares equal and changes nothing.
        const std::string codigo = linha >= 0 ? m_controles.municipio->GetCell(linha, 1) : "";
        if (codigo == item.GetMunicipio().GetCodigo())
            return false;
        EsquecerCep(item);
        if (linha < 0) {
            item.SetMunicipio(ElementoTabela());
            return true;
        }
        m_controles.municipio->SelecionarCodigo(m_controles.municipio->GetCell(linha, 0));
        item.SetMunicipio(ElementoTabela(codigo, m_controles.municipio->GetCell(linha, 0)));
        PreencherCep(item, codigo);
        // The CEP was cleared above, so it is filled here only if PreencherCep has just supplied
        // it.
        if (!item.GetCEP().empty())
            ConferirCepDoMunicipio(item);
        return true;
    };
    municipio.Lembrando(&Endereco::GetMunicipio, &Endereco::SetMunicipio)
        .Lembrando(&Endereco::GetCEP, &Endereco::SetCEP);
    return municipio;
}

void LocalidadeEndereco::MostrarMunicipio(const Endereco &item)
{
    const int linha = m_controles.municipio->IndexOfCell(1, item.GetMunicipio().GetCodigo());
    MostrarTexto(m_controles.municipio, linha >= 0 ? m_controles.municipio->GetCell(linha, 0) : "");
    m_controles.municipio->SelecionarCodigo(TextoDe(m_controles.municipio));
    // Cleared even when the municipality is not found, so that no other municipality's ranges stay
    // in the grid.
    m_controles.ceps->Limpar();
    if (linha >= 0)
        TGUITools::PreencherCeps(*m_controles.ceps, item.GetMunicipio().GetCodigo(), 30, 100, 100,
                                 m_fachada());
}

void LocalidadeEndereco::MostrarMunicipioGuardado(const Endereco &item)
{
    // The list has to be loaded first: MostrarMunicipio searches the rows that are in the box.
    MostrarMunicipios(UfDoBrasil(item));
    MostrarMunicipio(item);
}

void LocalidadeEndereco::MostrarMunicipios(const std::string &uf)
{
    // The sheet reads this enabled state when it opens on a pending issue, to send the user to the
    // state box first.
    m_controles.municipio->setEnabled(!uf.empty());
    if (uf.empty()) {
        MostrarTexto(m_controles.municipio, "");
        m_controles.municipio->Limpar();
        m_controles.ceps->Limpar();
        return;
    }
    // A local object, so it lasts until the table has been loaded.
    CursorEspera espera;
    TGUITools::PreencherMunicipios(*m_controles.municipio, uf, 420, 0, m_fachada());
}

void LocalidadeEndereco::PreencherCep(Endereco &endereco, const std::string &municipio)
{
    TGUITools::PreencherCeps(*m_controles.ceps, municipio, 30, 100, 100, m_fachada());
    // One row whose start and end are equal means a single CEP. A row from 12345000 to 12345000
    // fills the field; a row from 12345000 to 12345999, or two rows, leaves it for the user.
    if (m_controles.ceps->Count() != 1 || m_controles.ceps->GetCell(0, 1) != m_controles.ceps->GetCell(0, 2))
        return;
    m_controles.cep->setText(QString::fromStdString(m_controles.ceps->GetCell(0, 1)));
    endereco.SetCEP(m_controles.ceps->GetCell(0, 1));
}

void LocalidadeEndereco::EsquecerCep(Endereco &endereco)
{
    // The field and the address are emptied together so that the sheet never shows a CEP the
    // address no longer has.
    m_controles.cep->clear();
    endereco.SetCEP("");
}

// The CEP outside the municipality's ranges is only told: it stays stored.
void LocalidadeEndereco::ConferirCepDoMunicipio(const Endereco &endereco) const
{
    // The exception ends here as a warning, so the field that asked for the check still completes
    // its own change.
    try {
        endereco.ValidarCEPMunicipio(endereco.GetCEP(), endereco.GetMunicipio().GetCodigo(),
                                     m_fachada().Cadastro<CadastroTabelas>());
    } catch (const Exception &) {
        m_mensagens.MostrarAviso(CepForaDoMunicipio);
    }
}

} // namespace zirk
