/*
 * Edits two records on one sheet: the Contribuinte with its Endereco, bound through the inherited
 * `campos`, and the Declaracao, bound through m_camposDeclaracao. The constructor binds the
 * controls and lays them out; Carregar then fetches the records and shows them, and Salvar writes
 * both back. A field's `mostrar` fills the control from the record, and its `sair` checks the
 * control's text, throwing when it is refused. Two answers reshape the sheet: the kind of address
 * changes masks and captions in AplicarTipoEndereco, and the amending answer chooses the visible
 * receipt number in MostrarRecibos.
 */
#include "gui/fichas/TFMContribuinte.h"

#include "model/common/DataHora.h"
#include "model/common/TClasseStr.h"
#include "model/common/TMsgErro.h"
#include "model/common/Validador.h"
#include "model/declaration/Endereco.h"

#include <QHBoxLayout>
#include <QRadioButton>

namespace zirk {

namespace {

using C = CampoFicha<Contribuinte>;
using CE = CampoFicha<Endereco>;
using CD = CampoFicha<Declaracao>;

// The stored kind of an address abroad, and also the id of its radio button; an address in Brazil
// is 0.
constexpr int Exterior = 1;

const OperacoesRegistro<Contribuinte> Operacoes
    = {&IFachadaZirk::RecuperarContribuinte, &IFachadaZirk::SalvarContribuinte};

// Gives a writable address even from a const declarant, so one accessor serves both showing and
// storing, and a write lands in the declarant's own address.
Endereco &EnderecoDe(const Contribuinte &contribuinte)
{
    return contribuinte.GetEndereco();
}

// Gives the declaration's own key, not a copy: SetNome on it renames the declaration in place.
IdDeclaracao &ChaveDe(const Declaracao &declaracao)
{
    return declaracao.GetIdDeclaracao();
}

// Buttons of a group, each with the value it stands for.
void Botoes(QGroupBox *quadro, QButtonGroup *grupo, const std::vector<std::pair<const char *, int>> &botoes)
{
    auto *linha = new QHBoxLayout(quadro);
    for (const auto &[texto, valor] : botoes) {
        auto *botao = new QRadioButton(QString::fromUtf8(texto));
        // The id is the value the record holds, so it must agree with the comparisons elsewhere:
        // "Sim" is 1, which MostrarRecibos and ConferirRespostas test for.
        grupo->addButton(botao, valor);
        linha->addWidget(botao);
    }
    linha->addStretch();
}

void SimNao(QGroupBox *quadro, QButtonGroup *grupo, const char *pergunta)
{
    quadro->setTitle(QString::fromUtf8(pergunta));
    Botoes(quadro, grupo, {{"Sim", 1}, {"Não", 0}});
}

// The birth date: a stored empty date empties the field, so that no earlier declaration's date
// stays on it; an emptied field stores the empty date.
C DataNascimento(QLineEdit *edit)
{
    C campo {edit, "Data de Nascimento"};
    campo.mostrar = [edit](const Contribuinte &contribuinte) {
        const TDateTime data = contribuinte.GetDataNascimento();
        edit->setText(Validador::DataInformada(data)
                          ? QString::fromStdString(TClasseStr::NormalizarData(DataHora::DataParaTexto(data)))
                          : QString());
    };
    campo.sair = [edit](Contribuinte &contribuinte) {
        // Stays empty when the field is blank, so a blank date skips the checks and is stored as
        // DataVazia.
        TDateTime data = DataVazia;
        try {
            const std::string texto = TClasseStr::NormalizarData(edit->displayText().toStdString());
            // The normalized text goes back to the field before the checks, so a refused date is
            // seen as it was judged.
            edit->setText(QString::fromStdString(texto));
            // A blank field displays its mask, as __/__/____, so emptiness is tested on the text
            // without the mask.
            if (!TClasseStr::RetirarMascara(texto).empty()) {
                contribuinte.ValidarDataNascimento(texto);
                data = DataHora::TextoParaDataOuErro(texto);
            }
        } catch (const EDataInvalida &erro) {
            // A date that is no date is refused like one the declarant's rules refuse.
            throw EErroZirk(erro.what());
        }
        // The result tells whether the record changed: leaving the field with the stored date
        // still in it is no edit.
        if (data == contribuinte.GetDataNascimento())
            return false;
        contribuinte.SetDataNascimento(data);
        return true;
    };
    return campo;
}

} // namespace

// The declaration's binding gets a function and not the pointer, because m_declaracao is null
// until Carregar and is replaced at each load.
TFMContribuinte::TFMContribuinte(QWidget *pai)
    : FichaRegistro(Operacoes, pai)
    , m_camposDeclaracao([this] { return m_declaracao; }, [this] { SetModificado(true); })
{
    LigarContribuinte();
    LigarDeclaracao();
    Dispor();
    SetPrimeiroControle(LBLEDTContribuinte);
}

// Binds the declarant's fields. The `endereco` helper turns a field written for an Endereco into
// one of the Contribuinte, going through EnderecoDe, so `campos` holds both sorts and the address
// needs no binding of its own.
void TFMContribuinte::LigarContribuinte()
{
    campos.Ligar(DataNascimento(LBLEDTDataNascimento));
    campos.Ligar(C::Mascarado(LBLEDTTituloEleitoral, "Título Eleitoral", &Contribuinte::GetTituloEleitoral,
                              &Contribuinte::SetTituloEleitoral, &Contribuinte::ValidarTituloEleitoral));
    auto endereco = [this](CE campo) {
        campos.Ligar(C::De<Endereco>(std::move(campo), EnderecoDe));
    };
    Botoes(RGTipoEndereco, m_tipoEndereco, {{"No Brasil", 0}, {"No Exterior", Exterior}});
    // Choosing a kind of address adapts the postal code and telephone fields at once, using the
    // kind read back from the address.
    endereco(
        CE::Opcao(RGTipoEndereco, m_tipoEndereco, "", &Endereco::GetTipoEndereco, &Endereco::SetTipoEndereco)
            .Depois([this](Endereco &item) { AplicarTipoEndereco(item.GetTipoEndereco()); }));
    endereco(
        CE::Texto(LBLEDTEndereco, "Nome do Logradouro", &Endereco::GetLogradouro, &Endereco::SetLogradouro));
    endereco(CE::Texto(LBLEDTNumero, "Número", &Endereco::GetNumero, &Endereco::SetNumero));
    endereco(CE::Texto(LBLEDTComplemento, "Complemento do Logradouro", &Endereco::GetComplemento,
                       &Endereco::SetComplemento));
    endereco(CE::Texto(LBLEDTBairro, "Bairro", &Endereco::GetBairro, &Endereco::SetBairro));
    endereco(CE::Texto(LBLEDTCidade, "Cidade", &Endereco::GetCidade, &Endereco::SetCidade));
    // Abroad the field holds a foreign postal code, which has no rule.
    CE cep = CE::Mascarado(LBLEDTCEP, "CEP", &Endereco::GetCEP, &Endereco::SetCEP);
    // Checks without storing, hence the false. An empty code passes, and so does a foreign one; a
    // Brazilian code is checked without its mask.
    cep.sair = [this](Endereco &item) {
        const std::string texto = CE::SemMascara(LBLEDTCEP);
        if (item.GetTipoEndereco() != Exterior && !texto.empty())
            item.ValidarCEP(texto);
        return false;
    };
    endereco(std::move(cep));
    CE ddd = CE::Mascarado(LBLEDTDDDTelefone, "", &Endereco::GetDDDFone, &Endereco::SetDDDFone);
    // Like the postal code, it is checked without its mask and passes when empty.
    ddd.sair = [this](Endereco &item) {
        const std::string texto = CE::SemMascara(LBLEDTDDDTelefone);
        if (!texto.empty())
            item.ValidarDDDFone(texto);
        return false;
    };
    endereco(std::move(ddd));
    endereco(CE::Mascarado(LBLEDTTelefone, "", &Endereco::GetNumeroFone, &Endereco::SetNumeroFone));
}

// Binds the fields that live in the Declaracao: the name inside its key, the two yes-or-no answers
// and the two receipt numbers.
void TFMContribuinte::LigarDeclaracao()
{
    // The name is stored only once it passes, with its inner blanks compacted.
    CD nome {LBLEDTContribuinte, "Nome do Contribuinte"};
    nome.mostrar = [this](const Declaracao &declaracao) {
        LBLEDTContribuinte->setText(QString::fromStdString(ChaveDe(declaracao).GetNome()));
    };
    nome.sair = [this](Declaracao &declaracao) {
        const std::string texto = TClasseStr::CompactarEspacos(LBLEDTContribuinte->text().toStdString());
        // The compacted name is put back before it is checked, so the field shows the text that
        // was judged. ValidarNome refuses by throwing, which leaves the key untouched.
        LBLEDTContribuinte->setText(QString::fromStdString(texto));
        IdDeclaracao::ValidarNome(texto);
        // The comparison uses the compacted text: "AB  CD" typed over a stored "AB CD" is no
        // change.
        if (texto == ChaveDe(declaracao).GetNome())
            return false;
        ChaveDe(declaracao).SetNome(texto);
        return true;
    };
    m_camposDeclaracao.Ligar(std::move(nome));
    SimNao(RGEnderecoDiferente, m_enderecoDiferente,
           "O endereço atual é diferente do constante na última declaração?");
    m_camposDeclaracao.Ligar(
        CD::Opcao(RGEnderecoDiferente, m_enderecoDiferente,
                  "Pergunta \"O atual endereço é diferente do constante na última declaração\"",
                  &Declaracao::GetMudancaEndereco, &Declaracao::SetMudancaEndereco));
    SimNao(RGDeclaracaoRetificadora, m_retificadora, "Esta declaração é retificadora?");
    m_camposDeclaracao
        .Ligar(CD::Opcao(RGDeclaracaoRetificadora, m_retificadora,
                         "Pergunta \"Esta declaração é retificadora\"", &Declaracao::GetRetificadora,
                         &Declaracao::SetRetificadora))
        .Depois([this](Declaracao &declaracao) {
            // Either answer discards the earlier receipt number, in the record and in the field,
            // so a number typed under "Sim" does not linger unseen after a change to "Não".
            // MostrarRecibos then swaps the visible pair.
            declaracao.SetNumeroReciboDeclaracaoAnterior("");
            MENumeroReciboDeclaracaoAnter->clear();
            MostrarRecibos();
        });
    m_camposDeclaracao.Ligar(CD::Mascarado(
        MENumeroReciboDeclaracaoAnter, "Nº do recibo da declaração anterior",
        &Declaracao::GetNumeroReciboDeclaracaoAnterior, &Declaracao::SetNumeroReciboDeclaracaoAnterior,
        &Declaracao::ValidarNumeroReciboDeclaracaoAnterior));
    m_camposDeclaracao.Ligar(CD::Mascarado(
        MENumeroReciboUltimaDeclaracao,
        "Nº do recibo da última declaração entregue do exercício de 2006 em branco ou inválido.",
        &Declaracao::GetNumeroReciboUltimaDeclaracao, &Declaracao::SetNumeroReciboUltimaDeclaracao,
        &Declaracao::ValidarNumeroReciboUltimaDeclaracao));
}

// Lays the controls on a four-column grid, with captions in one row and their fields in the next.
// Both receipt pairs have rows of their own, 13 and 14 for the earlier declaration and 15 and 16
// for the last one, though MostrarRecibos shows one pair at a time.
void TFMContribuinte::Dispor()
{
    QGridLayout *grade = Detalhe();
    auto rotulo = [](const char *texto) {
        return new QLabel(QString::fromUtf8(texto));
    };
    grade->addWidget(rotulo("Nome"), 0, 0, 1, 4);
    grade->addWidget(LBLEDTContribuinte, 1, 0, 1, 4);
    grade->addWidget(rotulo("Data de nascimento"), 2, 0);
    grade->addWidget(rotulo("Título eleitoral"), 2, 1);
    grade->addWidget(LBLEDTDataNascimento, 3, 0);
    grade->addWidget(LBLEDTTituloEleitoral, 3, 1);
    grade->addWidget(RGTipoEndereco, 4, 0, 1, 4);
    grade->addWidget(rotulo("Logradouro"), 5, 0, 1, 2);
    grade->addWidget(rotulo("Número"), 5, 2);
    grade->addWidget(rotulo("Complemento"), 5, 3);
    grade->addWidget(LBLEDTEndereco, 6, 0, 1, 2);
    grade->addWidget(LBLEDTNumero, 6, 2);
    grade->addWidget(LBLEDTComplemento, 6, 3);
    grade->addWidget(rotulo("Bairro/Distrito"), 7, 0);
    grade->addWidget(rotulo("Cidade "), 7, 1);
    grade->addWidget(LCEP, 7, 2);
    grade->addWidget(LBLEDTBairro, 8, 0);
    grade->addWidget(LBLEDTCidade, 8, 1);
    grade->addWidget(LBLEDTCEP, 8, 2);
    grade->addWidget(LDDDTelefone, 9, 0);
    grade->addWidget(rotulo("Telefone"), 9, 1);
    grade->addWidget(LBLEDTDDDTelefone, 10, 0);
    grade->addWidget(LBLEDTTelefone, 10, 1);
    grade->addWidget(RGEnderecoDiferente, 11, 0, 1, 4);
    grade->addWidget(RGDeclaracaoRetificadora, 12, 0, 1, 4);
    grade->addWidget(m_rotuloReciboAnterior, 13, 0, 1, 4);
    grade->addWidget(MENumeroReciboDeclaracaoAnter, 14, 0);
    grade->addWidget(m_rotuloReciboUltima, 15, 0, 1, 4);
    grade->addWidget(MENumeroReciboUltimaDeclaracao, 16, 0);
    // The second column takes the spare width when the sheet grows.
    grade->setColumnStretch(1, 1);
}

// Fetches the declaration, lets the base class load the declarant, then adjusts the sheet to both.
// Either record may be missing, so each use is guarded. Clearing the modified mark has to stay
// last, because the steps before it change the address in memory.
void TFMContribuinte::Carregar(const IdDeclaracao &id)
{
    m_declaracao = Fachada().RecuperarDeclaracao(id);
    FichaRegistro::Carregar(id);
    // A stored kind other than 1 becomes 0, so the address is in one of the two kinds the sheet
    // offers.
    if (Registro() && Registro()->GetEndereco().GetTipoEndereco() != Exterior)
        Registro()->GetEndereco().SetTipoEndereco(0);
    if (Registro())
        AplicarTipoEndereco(Registro()->GetEndereco().GetTipoEndereco());
    if (m_declaracao)
        m_camposDeclaracao.Mostrar(*m_declaracao);
    MostrarRecibos();
    // Only an edit is written: a declaration merely looked at stays as it was stored.
    SetModificado(false);
}

// The issue may name a field of either record, so the pending fields of both bindings are joined,
// the declarant's first, before one is focused.
void TFMContribuinte::CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia)
{
    Carregar(id);
    auto pendentes = campos.CamposPendentes();
    for (auto &campo : m_camposDeclaracao.CamposPendentes())
        pendentes.push_back(campo);
    FocarCampoPendente(pendencia, pendentes);
}

// Does nothing until a declaration is loaded. ConferirRespostas shows its messages without
// stopping the save, so both records are written even when an answer is missing.
void TFMContribuinte::Salvar()
{
    if (!m_declaracao)
        return;
    // The joint declaration is not offered in this exercise: it is written as no.
    m_declaracao->SetDeclaracaoConjunta(0);
    ConferirRespostas();
    // The name lives in the declaration's own key: the store is reached through that key.
    const IdDeclaracao &chave = m_declaracao->GetIdDeclaracao();
    Fachada().SalvarContribuinte(chave);
    Fachada().SalvarDeclaracao(chave);
    SetModificado(false);
}

// The first check that fails throws and skips the rest, so one call shows at most one message. The
// earlier receipt number is checked last, and just for an amending declaration.
void TFMContribuinte::ConferirRespostas() const
{
    try {
        m_declaracao->ValidarRespostaRetificadora(m_declaracao->GetRetificadora());
        m_declaracao->ValidarRespostaMudancaEndereco(m_declaracao->GetMudancaEndereco());
        m_declaracao->ValidarRespostaDeclaracaoConjunta(m_declaracao->GetDeclaracaoConjunta());
        if (m_declaracao->GetRetificadora() == 1)
            m_declaracao->ValidarNumeroReciboDeclaracaoAnterior(
                m_declaracao->GetNumeroReciboDeclaracaoAnterior());
    } catch (const Ezirk &erro) {
        const std::string mensagem = erro.what();
        // The choice rests on the exact wording of the exception: these two texts are shown as a
        // warning in their own words, and other Ezirk errors become the message about the two
        // questions. Rewording either text on one side alone would send it to the wrong branch.
        if (mensagem == "Falta Nº do recibo da declaração anterior"
            || mensagem == "Nº do recibo da declaração anterior inválido")
            TMsgErro::MostrarAviso("%s", {mensagem});
        else
            TMsgErro::MostrarErro("As perguntas \"Esta declaração é retificadora?\" e \"O endereço atual é "
                                  "diferente do constante na última declaração?\" devem ser respondidas.");
    }
}

// Shows the earlier receipt's pair when the amending answer is 1 and the last receipt's pair
// otherwise, which includes an unanswered question and a sheet with no declaration.
void TFMContribuinte::MostrarRecibos()
{
    const bool retificadora = m_declaracao && m_declaracao->GetRetificadora() == 1;
    // The casts give the label and the line a common type, without which the braced list has no
    // element type.
    for (QWidget *controle : {static_cast<QWidget *>(m_rotuloReciboAnterior),
                              static_cast<QWidget *>(MENumeroReciboDeclaracaoAnter)})
        controle->setVisible(retificadora);
    for (QWidget *controle : {static_cast<QWidget *>(m_rotuloReciboUltima),
                              static_cast<QWidget *>(MENumeroReciboUltimaDeclaracao)})
        controle->setVisible(!retificadora);
}

// Sets the captions and masks for one kind of address. A Brazilian postal code takes five digits,
// a hyphen and three digits, a foreign one up to nine characters of any sort; the area code has
// two digits in Brazil and room for four abroad.
void TFMContribuinte::AplicarTipoEndereco(int tipo)
{
    const bool exterior = tipo == Exterior;
    LCEP->setText(exterior ? "ZIP" : "CEP");
    LBLEDTCEP->setInputMask(exterior ? "xxxxxxxxx;_" : "99999-999;_");
    LDDDTelefone->setText(exterior ? "DDI 0xx" : "DDD 0xx");
    LBLEDTDDDTelefone->setInputMask(exterior ? "9999;_" : "99;_");
    // The stored code is written again after the mask is set, so that it is laid out by the new
    // mask.
    if (Registro())
        LBLEDTCEP->setText(QString::fromStdString(Registro()->GetEndereco().GetCEP()));
    // An address in Brazil has no CodigoExterior, so one left from an address abroad is emptied,
    // on loading as well as on a change of kind.
    if (!exterior && Registro())
        Registro()->GetEndereco().SetCodigoExterior("");
}

} // namespace zirk
