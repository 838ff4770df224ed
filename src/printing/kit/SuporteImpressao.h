#pragma once

#include <QList>
#include <QPageSize>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace zirk::relatorio {

// What the program asks of Qt's Print Support: the system's printers and the print preview. It is
// built as a module of its own (SuporteImpressaoQt.cpp), opened at the first print, so that a session
// that prints nothing never loads Print Support; every start paid for it before. The program calls
// QPrinter only through this class (and through QPagedPaintDevice, which is Qt's painting), so the
// linker refuses a call that would bring Print Support back into the start.
class SuporteImpressao
{
public:
    // The module, opened at the first call from the program's own folder and kept. Raises the
    // program's error at each call until it loads.
    static SuporteImpressao &Modulo();

    struct Impressora
    {
        std::string nome;
        std::string marcaEModelo;
    };

    virtual ~SuporteImpressao() = default;

    // A high-resolution job for the system's default printer, named after the document.
    virtual std::unique_ptr<QPrinter> NovaImpressora(const std::string &documento) = 0;
    // A high-resolution job for the named printer.
    virtual std::unique_ptr<QPagedPaintDevice> ImpressoraDeNome(const std::string &nome) = 0;
    // The paper sizes the job's printer lists.
    virtual QList<QPageSize> Papeis(const QPrinter &impressora) = 0;
    virtual bool HaImpressoras() = 0;
    // Empty names when the system has no default printer.
    virtual Impressora ImpressoraPadrao() = 0;
    // Every printer of the system.
    virtual std::vector<Impressora> Impressoras() = 0;
    // The PDF file the job writes, or empty when it goes to a printer.
    virtual std::string ArquivoPdf(const QPrinter &impressora) = 0;
    // The document's name the job was given.
    virtual std::string NomeDocumento(const QPrinter &impressora) = 0;
    // Qt's print preview, modal over `janela`: `pintar` paints the pages on the printer and answers
    // false to close the preview. Answers whether the person printed.
    virtual bool Visualizar(QPrinter &impressora, QWidget *janela,
                            const std::function<bool(QPrinter &destino)> &pintar)
        = 0;
    // Qt's print dialog, modal over `janela`, where the person chooses the printer of the job or a PDF
    // file. Answers whether the person chose.
    virtual bool EscolherImpressora(QPrinter &impressora, QWidget *janela) = 0;
    // The name of the printer the job goes to.
    virtual std::string NomeImpressora(const QPrinter &impressora) = 0;
};

} // namespace zirk::relatorio

// The module's one entry, looked up by name when it is opened.
#define ZIRK_ENTRADA_SUPORTE_IMPRESSAO "zirk_suporte_impressao"
