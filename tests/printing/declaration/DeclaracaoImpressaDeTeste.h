/*
 * Builds one filled declaration and offers a way to print it and read it back, for tests that look
 * at sections of the report. The constructor writes the declaration into the test environment,
 * builds the facade over it and fills its records through the key `a`. Tests then change records
 * through the same facade and key, and Imprimir turns the result into text they can search.
 */
#pragma once

#include "base/files/GravacaoSegura.h"
#include "base/text/DataHora.h"
#include "common/SaidaDeTeste.h"
#include "common/model/TabelasDeTeste.h"
#include "common/printing/AplicacaoQt.h"
#include "common/printing/LeitorPdf.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "facade/FabricaZirk.h"
#include "facade/FachadaZirk.h"
#include "model/declaration/CadastroContribuintes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/Endereco.h"
#include "printing/declaration/TfrImpressaoDeclaracao.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace zirk::teste {

// A small complete declaration of a taxpayer living in Brazil, printed on Letter paper to a PDF and
// read back as text.
class DeclaracaoImpressaDeTeste : public ::testing::Test
{
protected:
    DeclaracaoImpressaDeTeste()
    {
        AplicacaoQt::Garantir();
        ambiente.EscreverDeclaracao("A", "Ana");
        fachada = FabricaZirk::MontarFachada(ambiente.DirDados(), tabelas.Compartilhado());
        a.SetCompleta(true);
        a.SetNome("ANA DE SOUZA");
        a.SetCPF("12345678909");

        // Recuperar hands back the record the facade holds: the setters below change what is
        // printed, with no separate save.
        Contribuinte *contribuinte = fachada->Registro<CadastroContribuintes>(a).Recuperar();
        contribuinte->SetDataNascimento(DataHora::Codificar(1960, 3, 7));
        contribuinte->SetTituloEleitoral("123456780191");
        contribuinte->SetNaturezaOcupacao(ElementoTabela("11", "Empregado de empresa do setor privado"));
        Endereco &endereco = contribuinte->GetEndereco();
        endereco.SetTipoEndereco(Endereco::NoBrasil);
        endereco.SetTipoLogradouro("RUA");
        endereco.SetLogradouro("DAS FLORES");
        endereco.SetNumero("45");
        endereco.SetBairro("CENTRO");
        endereco.SetCEP("70040906");
        endereco.SetMunicipio(ElementoTabela("9701", "BRASILIA"));
        endereco.SetUF(ElementoTabela("DF", "DISTRITO FEDERAL"));
        Declaracao *declaracao = fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(a);
        declaracao->SetMudancaEndereco(0);
        declaracao->SetNumeroReciboUltimaDeclaracao("1122334455");
    }

    // A null selection prints the whole report. Repeated calls write to the same path, so Pdf()
    // and GuardarPdf see the last one printed.
    std::string Imprimir(const SrVisible *selecao)
    {
        TfrImpressaoDeclaracao impressao(*fachada);
        // true chooses Letter, false A4.
        impressao.DefinirPapel(true);
        // GravarPdf returns the number of pages. EXPECT is used because ASSERT needs a function
        // that returns void.
        EXPECT_GE(impressao.GravarPdf(a, selecao, Pdf(), GravacaoSegura {}), 1);
        return LeitorPdf::Texto(Pdf());
    }

    // Where Imprimir writes the report.
    std::string Pdf() const { return (ambiente.Pasta() / "declaracao.pdf").string(); }
    // A copy of the report last printed in the test folder, under that name, for a person to look at.
    void GuardarPdf(const std::string &nome) const
    {
        std::filesystem::copy_file(Pdf(), ArquivoDeSaida(nome),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    TabelasDeTeste tabelas;
    AmbienteDeclaracoes ambiente;
    // Declared after the tables and the environment, so this reference is released before they are
    // destroyed.
    std::shared_ptr<FachadaZirk> fachada;
    IdDeclaracao a {"A"};
};

} // namespace zirk::teste
