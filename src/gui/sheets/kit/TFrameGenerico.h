#pragma once

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "facade/IFachadaZirk.h"
#include "gui/common/Escolhedores.h"
#include "gui/imports/PassoImportacao.h"
#include "gui/sheets/kit/ContextoFicha.h"
#include "gui/sheets/kit/RecusasDaFicha.h"
#include "model/common/IdDeclaracao.h"
#include "model/common/Pendencia.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zirk {

class CadastroTabelas;

// Base of every data-entry sheet. A sheet is made with its context (its facade, settings, dialogs and
// message boxes), which it keeps for its whole life. The main window places the active sheet in its
// sheet area with Ativar (or AtivarPendencia, to land on a pending field) and leaves it with
// Desativar, which saves the sheet only when it holds edits, and which a value a field refuses holds
// when the sheet is left for another. The key operations are called by the
// main window's keys; sheets without a grid leave them empty. What a sheet has to tell the main
// window goes out as a signal, which nothing hears while the sheet stands on its own.
class TFrameGenerico : public QWidget
{
    Q_OBJECT

public:
    static constexpr const char *CampoNaoTratado
        = "O campo pendente especificado não foi tratado pela ficha: ";
    static constexpr const char *SemFachada = "A ficha não recebeu a fachada do programa: ";

    explicit TFrameGenerico(ContextoFicha contexto, QWidget *pai = nullptr);

    virtual void Carregar(const IdDeclaracao &id) = 0;
    virtual void CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia);
    virtual void SetModificado(bool modificado) { m_modificado = modificado; }
    virtual void AoDesativar() { }
    // A question the sheet asks of what it holds as it is left for another (tax withheld without income):
    // answered "Não", the sheet stays, as a refusal holds it, the keyboard where the sheet put it.
    virtual bool ConfirmarSaida() { return true; }
    virtual void Ativar(QWidget *pai, const IdDeclaracao &id);
    // As Ativar, the keyboard left where it is (in the tree of sheets, walked by its arrows).
    void Exibir(QWidget *pai, const IdDeclaracao &id);
    virtual void AtivarPendencia(QWidget *pai, const IdDeclaracao &id, const Pendencia &pendencia);
    virtual void Atualizar() { }
    virtual void Salvar() = 0;
    virtual void AoPressionarTab() { }
    virtual void ExcluirLinha() { }
    virtual void IrParaInicio() { }
    virtual void IrParaFim() { }
    virtual void IrParaPrimeiraLinha() { }
    virtual void IrParaUltimaLinha() { }

    // What a value a field refuses as the sheet is left does to the leaving: leaving for another sheet
    // (by the tree, the "Fichas" menu, the arrows, the pending jump, a command that shows a sheet), the
    // sheet stays; leaving for good (the closing, a command that reloads it), it goes, the value unstored.
    enum class SeRecusado { Ficar, Sair };

    // Leaves the sheet, which stores what it holds; a save refused leaves it shown, the keyboard back in
    // its field. A field whose value stands refused keeps the sheet shown under SeRecusado::Ficar, the
    // keyboard back in that field with its text selected; returns whether the sheet was left.
    bool Desativar(SeRecusado seRecusado = SeRecusado::Sair);
    // Stores what the sheet holds as leaving it does, and stays shown: the control being edited hands
    // over its value, the sheet saves when it holds edits, and the focus goes back to that control, its
    // whole text selected, as after a command's window. A command that works on the open declaration
    // (prints it, checks it, converts it) works on what the sheet stored.
    void Guardar();
    // The field of the sheet that has the window's focus, or none.
    QWidget *CampoComFoco() const;
    // The keyboard back in the field the person was typing in (else the sheet's first control), its
    // whole text selected, without entering it again: the person never left it.
    void VoltarAoCampo(QWidget *campo);
    // The message boxes of the sheet's context.
    const TMsgErro &Mensagens() const { return m_contexto.mensagens; }
    // The fields whose value stands refused, which every binding of the sheet's fields marks.
    RecusasDaFicha &Recusas() { return m_recusas; }
    void SetPrimeiroControle(QWidget *controle) { m_primeiroControle = controle; }
    QWidget *GetPrimeiroControle() const { return m_primeiroControle; }
    void SetNomeFicha(const std::string &nome) { m_nomeFicha = nome; }
    const std::string &GetNomeFicha() const { return m_nomeFicha; }
    bool GetModificado() const { return m_modificado; }
    // The place the sheet serves at the node it is shown for ("Brasil" or "Exterior"), which the rural
    // sheets serve both.
    void SetLocal(std::string local) { m_local = std::move(local); }
    const std::string &GetLocal() const { return m_local; }

    // The controls of the sheet by the label a pending issue names them with.
    using CamposPendencia = std::vector<std::pair<std::string, QWidget *>>;

signals:
    // A value changed which may add or remove a pending issue, as a change of focus may.
    void AlteracaoAvisada();
    // The declaration is to be converted to the other model; the sheet, which the conversion frees,
    // has finished with it.
    void ConversaoPedida();
    // An import into the open declaration. The main window runs the sheets' imports: it closes the
    // declaration meanwhile, since its sheets hold the data an import replaces, and shows the sheet of
    // the same title again afterwards.
    // `oferecida` tells an import the sheet offers by itself at its load, which whoever runs the
    // imports may leave (OfertasDeImportacao).
    void ImportacaoPedida(const zirk::PassoImportacao &passo, bool oferecida);
    // The program's calculator, asked for from a window of the sheet (a dialog it shows), which the
    // calculator belongs to while it is open, so that the dialog leaves it usable.
    void CalculadoraPedida(QWidget *dono);

protected:
    // The facade of the sheet's context; none raises, naming the sheet.
    IFachadaZirk &Fachada();
    TIni &Configuracao() { return m_contexto.configuracao; }
    const TIni &Configuracao() const { return m_contexto.configuracao; }
    const Escolhedores &Escolhas() const { return m_contexto.escolhedores; }
    // The reference tables the facade holds, which the entities' checks of codes read.
    const CadastroTabelas &Tabelas();
    // An entity's check of a code as a field's check: it reads the tables of this sheet's facade
    // when it runs.
    template<class T>
    std::function<void(const T &, const std::string &)>
    ComTabelas(void (T::*validar)(const std::string &, const CadastroTabelas &) const)
    {
        return [this, validar](const T &item, const std::string &texto) {
            (item.*validar)(texto, Tabelas());
        };
    }

    // Asks whoever shows the sheet to run the import; when no one hears (a sheet on its own), runs it
    // at once over this sheet's facade.
    void PedirImportacao(const IdDeclaracao &id, const PassoImportacao &importacao);
    // An import a sheet offers by itself when it loads: asked for as such, so that the main window
    // can leave it while it shows the sheets again after an import; run at once when no one hears.
    void OferecerImportacao(const IdDeclaracao &id, const PassoImportacao &importacao);

    // Makes the control of the field the first control; a label the sheet does not know
    // raises, naming the sheet, because the check and the sheet disagree on a field's label.
    void FocarCampoPendente(const Pendencia &pendencia, const CamposPendencia &campos);

    // Tells whoever shows the sheet, as a change of focus does, that a value changed which may add or
    // remove a pending issue, so that a pending-issue panel stays current.
    void AvisarAlteracao() { emit AlteracaoAvisada(); }

private:
    // Emits the import for whoever hears, or runs it at once.
    void Encaminhar(const IdDeclaracao &id, const PassoImportacao &importacao, bool oferecida);
    void ColocarEm(QWidget *pai);
    bool PrimeiroControleFocavel() const;
    void FocarPrimeiroControle();

    ContextoFicha m_contexto;
    RecusasDaFicha m_recusas;
    QWidget *m_primeiroControle = nullptr;
    std::string m_nomeFicha;
    std::string m_local = "Brasil";
    bool m_modificado = false;
};

} // namespace zirk
