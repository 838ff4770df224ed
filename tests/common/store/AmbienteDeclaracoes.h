#pragma once

#include "base/settings/TIni.h"
#include "common/PastaTemporaria.h"
#include "common/base/DiscoSimulado.h"

#include <pugixml.hpp>

#include <string>
#include <utility>
#include <vector>

namespace zirk::teste {

// A data folder of declarations of its own for one test: a temporary folder whose settings file
// names its "Dados" subfolder as the data folder (Configuracao). Helpers write the files of the
// declaration store by hand. What is made over it writes on its disk (Disco, which the settings carry
// too), whose failures the test switches with SimularFalha.
class AmbienteDeclaracoes
{
public:
    AmbienteDeclaracoes();
    ~AmbienteDeclaracoes();
    AmbienteDeclaracoes(const AmbienteDeclaracoes &) = delete;
    AmbienteDeclaracoes &operator=(const AmbienteDeclaracoes &) = delete;

    // The data folder, ending in '/'.
    const std::string &DirDados() const { return m_dirDados; }
    const PastaTemporaria &Pasta() const { return m_pasta; }
    // The settings of the folder's file, which name the data folder, on the environment's disk.
    TIni Configuracao() const { return TIni(m_pasta.Texto(), Disco()); }
    // The disk for what the test makes over the folder: the real one, but for the steps that
    // SimularFalha's simulator (none with nullptr) refuses from the moment it is given.
    GravacaoSegura Disco() const { return m_disco.Disco(); }
    void SimularFalha(GravacaoSegura::SimuladorFalha simulador) const
    {
        m_disco.Simular(std::move(simulador));
    }

    // Files named relative to the data folder ("declaracoes.xml", "123/DEC123.xml").
    void Escrever(const std::string &relativo, const std::string &conteudo) const;
    std::string Ler(const std::string &relativo) const;
    bool Existe(const std::string &relativo) const;
    void Apagar(const std::string &relativo) const;
    // Every entry of the folder (relative to the data folder), sorted; for "no file left behind".
    std::vector<std::string> Listar(const std::string &relativo = "") const;

    // A whole document: the declaration line and the root in the store's namespace holding `filhos`.
    static std::string Documento(const std::string &raiz, const std::string &filhos = "");
    // The key element with its seven attributes.
    static std::string ElementoId(const std::string &chave, const std::string &nome = "",
                                  const std::string &cpf = "", const std::string &elemento = "IdDeclaracao");
    // The index file with one entry per key.
    void EscreverIndice(const std::vector<std::string> &chaves) const;

    // The files of one declaration k: "k/DECk.xml" (root with the key element, then `filhosDEC`),
    // "k/GCk.xml" and "k/VCk.xml" with empty roots.
    void EscreverDeclaracao(const std::string &chave, const std::string &nome = "",
                            const std::string &filhosDEC = "") const;
    // The names of the children of an element, in order.
    static std::vector<std::string> NomesFilhos(pugi::xml_node no);
    static std::string CaminhoDEC(const std::string &chave) { return chave + "/DEC" + chave + ".xml"; }
    static std::string CaminhoGC(const std::string &chave) { return chave + "/GC" + chave + ".xml"; }
    static std::string CaminhoVC(const std::string &chave) { return chave + "/VC" + chave + ".xml"; }

private:
    PastaTemporaria m_pasta;
    std::string m_dirDados;
    DiscoSimulado m_disco;
};

} // namespace zirk::teste
