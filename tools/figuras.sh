#!/usr/bin/env bash
# Draws the pictures of docs/manual.md (docs/screens/) again from this build: runs the tests that draw
# them, on virtual X displays with a window manager as the tests that press keys are run, each suite
# in its own build folder (where the tests leave what they draw), and copies what they left into
# docs/screens/; a printed report is turned into a picture of one of its pages with pdftoppm.
#   tools/figuras.sh [build folder]     (./zirk.sh figuras builds first)
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$RAIZ/build}"
TELAS="$BUILD/telas-figuras"
DESTINO="$RAIZ/docs/screens"

# One row per picture: picture | suite | test (gtest filter) | file the test leaves | page of a PDF
# (a number, "ultima", or "texto:" and a text the page holds).
FIGURAS=(
    "janela_principal|gui|JanelaAberta.JanelaComDeclaracaoAbertaEDesenhada|janela_principal.png|"
    "inicio|gui|JanelaAberta.JanelaSemDeclaracaoDesenhada|inicio.png|"
    "pendencias|gui|JanelaAberta.PendenciasSobAFichaDesenhadas|pendencias.png|"
    "sobre|gui|AvisosTest.JanelasDesenhadas|sobre.png|"
    "selecao_acb|gui|AcessibilidadeTest.CaixasDesenhadas|selecao_acb.png|"
    "bens|gui|TfmBensTest.TresBensGravadosEDesenhados|bens.png|"
    "contribuinte|gui|TFMContribuinteTest.DigitadosChegamAoDisco|contribuinte.png|"
    "contribuinte-exterior|gui|TFMContribuinteTest.EnderecoNoExterior|contribuinte-exterior.png|"
    "conjuge|gui|TfmConjugeTest.ValoresDoModeloCompletoChegamAoDisco|conjuge.png|"
    "rendimentos_pf|gui|TfmRendPFTest.MesesDigitadosTotalizadosEGravados|rendimentos_pf.png|"
    "calculadora|gui|TfrmCalculadoraTest.BotoesTecladoEJanelaReaberta|calculadora.png|"
    "receitas_despesas_ar|gui|TfmReceitasDespesasARTest.GradeDesenhada|receitas_ar.png|"
    "resumo_calculo|gui|ResumosTest.QuotasDoResumoChegamAoDisco|resumo_calculo.png|"
    "assistente|gui|TfrWizardComprovanteTest.FinalizarRecusadoSemTipoDePrevidencia|assistente.png|"
    "renda_variavel|gui|TFMRendaVariavelTest.FichaDesenhada|renda_variavel.png|"
    "ganhos_imoveis|gui|VisorItensImportadosTest.ImovelDesenhado|ganhos_imoveis.png|"
    "resultado_ar|gui|TfmResultadoARTest.Desenhada|resultado_ar.png|"
    "dependentes|gui|TFMDependentesTest.DigitadosGravadosComTotal|dependentes.png|"
    "pagamentos|gui|TfmPagtosTest.PagamentoDeInstrucaoLigadoAoDependente|pagamentos.png|"
    "nova_declaracao|gui|TfmNovaDeclaracaoTest.FormularioDesenhado|nova_declaracao.png|"
    "gravar_declaracao|gui|TfmGravarDeclaracaoTest.DialogosDesenhados|gravar_declaracao.png|"
    "confirmacao_conversao|gui|TfmGravarDeclaracaoTest.DialogosDesenhados|confirmacao_conversao.png|"
    "imposto_pagar|gui|TfmGravarDeclaracaoTest.JanelasDoImpostoDesenhadas|imposto_pagar.png|"
    "dados_restituicao|gui|TfmGravarDeclaracaoTest.JanelasDoImpostoDesenhadas|dados_restituicao.png|"
    "declaracao_impressa|printing|SecoesDeRendimentosTest.DeclaracaoPequenaCompletaImpressaInteira|declaracao_impressa.pdf|1"
    "resumo_impresso|printing|SecoesDeResumoTest.ResumoCompletaIgualAoRegistroDoModelo|resumo_impresso.pdf|ultima"
    "bens_impressos|printing|SecoesDeListasTest.CadaListaComSeusValoresNaOrdem|bens_impressos.pdf|texto:DECLARAÇÃO DE BENS E DIREITOS"
    "darf_impresso|printing|DarfImpressoTest.DuasViasDaTerceiraQuotaNumaPaginaA4|darf.pdf|1"
    "darf_codigo_barras|printing|DarfImpressoTest.DarfComCodigoDeBarrasPelaBibliotecaDaPasta|darf-codigo-barras.pdf|1"
    "recibo_impresso|printing|ReciboImpressoTest.ReciboComQuotasEMultaPorAtraso|recibo.pdf|1"
    "atividade_rural_impressa|printing|DemonstrativosImpressosTest.AtividadeRuralBrasilComMesesEBens|rural-brasil.pdf|1"
)

for comando in pdftoppm pdftotext pdfinfo; do
    command -v "$comando" >/dev/null || { echo "Falta $comando (poppler-utils)." >&2; exit 1; }
done

# The page of a PDF that the row names.
pagina_do_pdf() {
    local pdf=$1 pagina=$2 total i
    total=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
    case "$pagina" in
    ultima) echo "$total" ;;
    texto:*)
        for ((i = 1; i <= total; i++)); do
            if pdftotext -f "$i" -l "$i" -enc UTF-8 "$pdf" - | grep -qF "${pagina#texto:}"; then
                echo "$i"
                return
            fi
        done
        echo "O texto '${pagina#texto:}' não está em $pdf." >&2
        return 1
        ;;
    *) echo "$pagina" ;;
    esac
}

"$RAIZ/tools/tela_virtual.sh" iniciar "$TELAS" 1 >/dev/null
trap '"$RAIZ/tools/tela_virtual.sh" parar "$TELAS" >/dev/null 2>&1 || true' EXIT

# What an earlier run left is no picture of this build.
for linha in "${FIGURAS[@]}"; do
    IFS='|' read -r _ suite _ arquivo _ <<<"$linha"
    rm -f "$BUILD/tests/$suite/$arquivo"
done

# Each test once, though it draws several pictures.
declare -A EXECUTADOS=()
falhas=0
for linha in "${FIGURAS[@]}"; do
    IFS='|' read -r figura suite teste arquivo pagina <<<"$linha"
    pasta="$BUILD/tests/$suite"
    if [ -z "${EXECUTADOS[$teste]:-}" ]; then
        EXECUTADOS[$teste]=1
        if ! (cd "$pasta" && "$RAIZ/tools/tela_virtual.sh" executar "$TELAS" -- \
            "./zirk_${suite}_tests" --gtest_filter="$teste" >"$pasta/figura-$figura.log" 2>&1); then
            echo "O teste $teste falhou (veja $pasta/figura-$figura.log); $figura não foi redesenhada." >&2
            falhas=1
            continue
        fi
    fi
    if [ ! -s "$pasta/$arquivo" ]; then
        echo "O teste $teste não deixou $arquivo; $figura não foi redesenhada." >&2
        falhas=1
        continue
    fi
    if [ -z "$pagina" ]; then
        cp "$pasta/$arquivo" "$DESTINO/$figura.png"
    else
        numero=$(pagina_do_pdf "$pasta/$arquivo" "$pagina") || { falhas=1; continue; }
        pdftoppm -png -r 80 -f "$numero" -l "$numero" -singlefile "$pasta/$arquivo" "$DESTINO/$figura"
    fi
    echo "$figura.png"
done
exit $falhas
