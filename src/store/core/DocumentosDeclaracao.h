#pragma once

#include "store/core/ArquivosLidos.h"
#include "store/core/EscritorXML.h"
#include "store/core/TArqTools.h"

#include <pugixml.hpp>

namespace zirk {

class GravacaoSegura;

// The three documents of the open declaration (DEC, GC and VC) with the files they were read from or
// go to, and what those files were on the disk when read or last written here (ArquivosLidos). Every
// document is written whole and atomically on the disk `disco`: a failed write leaves the previous
// file as it was. The documents keep their content and files while no declaration is open, until
// another is loaded or the files are forgotten. Errors are ERepositorioXMLError.
class DocumentosDeclaracao
{
public:
    enum class Parte { Declaracao, GanhosCapital, VariacaoCambial };
    // The root element of each document.
    static constexpr const char *RaizDeclaracao = "Declaracao";
    static constexpr const char *RaizGanhosCapital = "GanhosCapital";
    static constexpr const char *RaizVariacaoCambial = "VariacaoCambial";

    explicit DocumentosDeclaracao(const GravacaoSegura &disco);
    DocumentosDeclaracao(const DocumentosDeclaracao &) = delete;
    DocumentosDeclaracao &operator=(const DocumentosDeclaracao &) = delete;

    pugi::xml_document &Documento(Parte parte);
    const pugi::xml_document &Documento(Parte parte) const;

    // Notes what the three files are on the disk, then loads them (GC, VC, DEC). A file that fails to
    // load raises its message, and leaves every document empty and no file named.
    void Carregar(TArqTools::ArquivosDeclaracao arquivos);
    // The files the documents go to, for a declaration made in memory.
    void Nomear(TArqTools::ArquivosDeclaracao arquivos) { m_arquivos = std::move(arquivos); }
    // Notes what the named files are on the disk now, for the checks before each write.
    void AnotarLidos();
    // No file is named: nothing is written until another declaration is loaded or named.
    void EsquecerArquivos() { m_arquivos = {}; }
    void EsquecerLidos() { m_lidos.Esquecer(); }
    const ArquivosLidos &Lidos() const { return m_lidos; }

    // The document has content and a file to go to.
    bool Gravavel(Parte parte) const;
    // The file the document goes to; empty when none.
    const std::string &Arquivo(Parte parte) const;
    // Writes the document to its file, through a link never; raises the part's message with the cause.
    void Gravar(Parte parte);

private:
    const GravacaoSegura &m_disco;
    pugi::xml_document m_declaracao;
    pugi::xml_document m_ganhosCapital;
    pugi::xml_document m_variacaoCambial;
    TArqTools::ArquivosDeclaracao m_arquivos;
    ArquivosLidos m_lidos;
    EscritorXML m_escritor; // writes each save's text, which then stays as what its file holds
};

} // namespace zirk
