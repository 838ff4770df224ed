#pragma once

#include "base/messages/TMsgErro.h"
#include "printing/text/ArquivoTemporario.h"
#include "printing/text/ExecucaoImpTexto.h"

#include <cstddef>
#include <memory>
#include <string>

namespace zirk {

// Prints plain text on a line printer. A layout hands it one text at a time; the engine puts a margin
// of three blanks before every line, wraps long texts at 74 columns, counts the lines of the page,
// starts a new page with a form feed and the page header, converts the accented letters as the
// accent mode says, and spools everything to a temporary file. EnviarImpressora then copies the
// spool, line by line, to the printer's port or to the default printer.
//
// The accent mode and the page header belong to the run (ExecucaoImpTexto), not to one job: a layout
// sets the mode and empties the header before it starts. One text print runs on a run at a time.
class ImpTexto
{
public:
    static constexpr std::size_t LarguraTexto = 74;
    static constexpr const char *Margem = "   ";
    // A text line starts a new page above this many counted lines; a rule line at exactly the next.
    static constexpr int LimiteLinhasTexto = 60;
    static constexpr int LimiteLinhasTraco = 61;
    static constexpr const char *SaltoPagina = "\f";

    static constexpr const char *FalhaGravacaoTexto = "Arquivo temporario não pode ser gravado";
    static constexpr const char *FalhaGravacaoLinha = "Arquivo não pode ser gravado";
    static constexpr const char *FalhaPorta = "Falha ao abrir porta ";

    // Creates the spool file and finds the default printer's port through the run's system. Raises
    // EInOutError with the system's text when the temporary folder or file cannot be had; nothing is
    // left behind then. The run outlives the engine. The job's failures to write or to reach the
    // printer are shown through `mensagens`.
    ImpTexto(ExecucaoImpTexto &execucao, TMsgErro mensagens);
    // Removes the spool file.
    ~ImpTexto();
    ImpTexto(const ImpTexto &) = delete;
    ImpTexto &operator=(const ImpTexto &) = delete;

    // "S/ACENTO", "C/ACENTO" or "BASE"; any other value prints without accents.
    void DefinirAcentuacao(const std::string &modo);
    // The name the job goes by (NomeDoDocumento): a text file chosen for it is proposed by that name. It
    // belongs to the job: a job that names none has none.
    void DefinirDocumento(const std::string &nome);
    void LimparCabecalho();
    void AdicionarCabecalho(const std::string &linha);

    // A write failure shows its message box and loses that one call's lines; printing goes on.
    void ImprimirTexto(const std::string &texto);
    void ImprimirTraco();
    void ImprimirTracejado();
    // The next text or rule line begins a new page; before the first text there is nothing to end.
    void ForcarSaltoPagina();
    // Ends the last page and sends the job; answers whether the printer (or the file the person chose
    // for it) took it. A failure shows "Falha ao abrir porta " with the port and the system's text,
    // and nothing more of the job is sent.
    bool EnviarImpressora();
    // The next `linhas` text lines stay on one page: when they would not fit below what the page holds,
    // the page is ended first.
    void ManterJuntas(int linhas);

    // The printer's bytes for a text in the current accent mode.
    std::string ConverterAcentos(const std::string &texto) const;

    const std::string &ObterArquivoTemporario() const { return m_arquivo.Caminho(); }
    static std::string ObterPastaTemporaria();
    // The port the job goes to ("LPT1", a network port, or empty for the default printer).
    const std::string &Porta() const { return m_porta; }
    int LinhasContadas() const { return m_linhasContadas; }
    // The boxes of the job, which a layout shows its own refusals through too.
    const TMsgErro &Mensagens() const { return m_mensagens; }

private:
    void ObterPortaImpressora();
    void ImprimirCabecalho();
    void SaltarPagina();
    void FinalizarPagina();
    void ImprimirLinhaFixa(const std::string &linha);
    void EscreverLinhaFixa(const std::string &linha);
    bool CopiarParaSaida();
    std::unique_ptr<ISaidaImpressao> AbrirSaida() const;

    ExecucaoImpTexto &m_execucao;
    TMsgErro m_mensagens;
    ArquivoTemporario m_arquivo;
    std::string m_porta;
    std::string m_documento;
    int m_linhasContadas = 0;
    bool m_primeiraPagina = true;
};

} // namespace zirk
