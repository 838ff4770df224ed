/*
 * Lays out a data folder for one test and fills it with store files written as plain strings. The
 * constructor makes the folder and the settings file that names it; the file helpers then resolve
 * their names below it. Documento and ElementoId only build text, which EscreverIndice and
 * EscreverDeclaracao pass on to Escrever.
 */
#include "common/store/AmbienteDeclaracoes.h"

#include "base/settings/TIni.h"
#include "store/declaration/RepositorioZirkXML.h"

#include <algorithm>
#include <filesystem>

namespace zirk::teste {

namespace fs = std::filesystem;

AmbienteDeclaracoes::AmbienteDeclaracoes()
{
    // The final slash is needed: Existe, Apagar and Listar append the relative name directly to
    // this string.
    m_dirDados = m_pasta.Texto() + "Dados/";
    fs::create_directories(m_dirDados);
    m_pasta.Escrever(TIni::NomeArquivo, "[DirDados]\r\nDir=" + m_dirDados + "\r\n");
}

AmbienteDeclaracoes::~AmbienteDeclaracoes() = default;

void AmbienteDeclaracoes::Escrever(const std::string &relativo, const std::string &conteudo) const
{
    m_pasta.Escrever("Dados/" + relativo, conteudo);
}

std::string AmbienteDeclaracoes::Ler(const std::string &relativo) const
{
    return m_pasta.Ler("Dados/" + relativo);
}

bool AmbienteDeclaracoes::Existe(const std::string &relativo) const
{
    return fs::exists(m_dirDados + relativo);
}

void AmbienteDeclaracoes::Apagar(const std::string &relativo) const
{
    // Takes a file or a whole folder with its contents; a path that does not exist is no error.
    fs::remove_all(m_dirDados + relativo);
}

std::vector<std::string> AmbienteDeclaracoes::Listar(const std::string &relativo) const
{
    std::vector<std::string> nomes;
    // Folders are listed as well as files, and a missing starting folder throws. Names stay
    // relative to the data folder even when a subfolder is listed: "123" gives "123/DEC123.xml".
    for (const fs::directory_entry &item : fs::recursive_directory_iterator(m_dirDados + relativo))
        nomes.push_back(fs::relative(item.path(), m_dirDados).generic_string());
    // Directory iteration has no fixed order, so sorting lets a test compare the whole list.
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

std::string AmbienteDeclaracoes::Documento(const std::string &raiz, const std::string &filhos)
{
    std::string abertura = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + raiz + " xmlns=\""
        + RepositorioZirkXML::NamespaceURI + "\"";
    return filhos.empty() ? abertura + "/>" : abertura + ">" + filhos + "</" + raiz + ">";
}

std::string AmbienteDeclaracoes::ElementoId(const std::string &chave, const std::string &nome,
                                            const std::string &cpf, const std::string &elemento)
{
    // Values are inserted as given, so the caller must pass text already fit for an XML attribute.
    return "<" + elemento + " IDDeclaracao=\"" + chave + "\" CPF=\"" + cpf + "\" Nome=\"" + nome
        + "\" Gerada=\"false\" Retificadora=\"N\" Completa=\"true\" Recibo=\"\"/>";
}

void AmbienteDeclaracoes::EscreverIndice(const std::vector<std::string> &chaves) const
{
    std::string entradas;
    for (const std::string &chave : chaves)
        entradas += ElementoId(chave);
    Escrever("declaracoes.xml", Documento("Declaracoes", entradas));
}

void AmbienteDeclaracoes::EscreverDeclaracao(const std::string &chave, const std::string &nome,
                                             const std::string &filhosDEC) const
{
    // The index is not touched: a declaration that must also be listed there needs EscreverIndice.
    Escrever(CaminhoDEC(chave), Documento("Declaracao", ElementoId(chave, nome) + filhosDEC));
    Escrever(CaminhoGC(chave), Documento("GanhosCapital"));
    Escrever(CaminhoVC(chave), Documento("VariacaoCambial"));
}

std::vector<std::string> AmbienteDeclaracoes::NomesFilhos(pugi::xml_node no)
{
    std::vector<std::string> nomes;
    for (pugi::xml_node filho : no.children())
        nomes.push_back(filho.name());
    return nomes;
}

} // namespace zirk::teste
