#pragma once

#include "ArquivoExportado.h"
#include "facade/TesteComFachada.h"
#include "model/declaration/Declaracao.h"
#include "operations/imports/FormatoImportacao.h"
#include "operations/imports/ImportacaoArquivo.h"

#include <memory>
#include <string>
#include <vector>

namespace zirk::teste {

// An import test: declaration A over a real facade, the export file written into the test's folder,
// and what the stored files held before the import, to compare with afterwards.
class TesteImportacao : public TesteComFachada
{
protected:
    // The three documents of A as the disk holds them.
    std::vector<std::string> Arquivos() const
    {
        return {ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")),
                ambiente.Ler(AmbienteDeclaracoes::CaminhoGC("A")),
                ambiente.Ler(AmbienteDeclaracoes::CaminhoVC("A"))};
    }

    // Writes what the declaration holds so far, as the program writes it, and keeps the files'
    // contents.
    void GuardarAntes()
    {
        fachada->SalvarDeclaracao(fachada->RecuperarDeclaracao(a)->GetIdDeclaracao());
        fachada->LimparReferenciasRepositorio(a);
        antes = Arquivos();
    }

    std::string Exportado(const std::string &nome, const std::vector<std::string> &linhas) const
    {
        const std::string caminho = (ambiente.Pasta() / nome).string();
        EscreverExportado(caminho, linhas);
        return caminho;
    }

    void Importar(const FormatoImportacao &formato, const std::string &caminho)
    {
        ImportacaoArquivo::Importar(*fachada, a, formato, caminho);
        relido.reset();
    }

    // Another program over the same folder: what it reads is what the files hold.
    IFachadaZirk &Relido()
    {
        if (!relido)
            relido = Montar();
        return *relido;
    }

    std::vector<std::string> antes;

private:
    std::shared_ptr<FachadaZirk> relido;
};

} // namespace zirk::teste
