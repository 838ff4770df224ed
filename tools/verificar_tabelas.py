#!/usr/bin/env python3
"""Checks the reference-table files in data/tables (or the folder given as argument).

    python3 tools/verificar_tabelas.py [DIR]

Every file is read back byte for byte: record length of every data line (sum of the
widths + 1), CR LF line ends, Windows-1252 text, and the trailer (0x10 0x0C and the
10-digit sum of the bytes of the data lines, with nothing after it). Then the rows are
checked against what the program relies on (codes it names, the layout of the
municipality list, links between tables). Prints the row count of every table; exits
with 1 on the first problem of each table, listing them all.
"""

from __future__ import annotations

import sys
from pathlib import Path

sys.dont_write_bytecode = True  # leave no __pycache__ in tools/
sys.path.insert(0, str(Path(__file__).resolve().parent))

from gerar_tabelas import LAYOUTS, ErroTabela, ler_tabela  # noqa: E402

UFS = ["AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA", "PB",
       "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"]

# Codes that the program gives a meaning of its own and that must be in their tables.
CODIGOS_EXIGIDOS = {
    "NaturezaOcupacao": ["12", "13", "61", "62", "71", "72", "81"],
    "Dependencias": ["11", "21", "22", "24", "25", "31", "41"],
    "TipoPagamentos": [f"{n:02d}" for n in range(1, 19)],
    "TipoBens": ["61", "62"],
    "TipoAtividadesRurais": ["10", "11", "12", "13", "14", "15", "99"],
    "CondicoesExploracao": ["1", "2", "3"],
    "Paises": ["105", "249"],
    "Bancos": ["001"],
}


class Falha(Exception):
    pass


def exigir(condicao: bool, mensagem: str) -> None:
    if not condicao:
        raise Falha(mensagem)


def conferir_codigos_unicos(tabela: str, linhas) -> None:
    codigos = [linha[0] for linha in linhas]
    exigir(len(set(codigos)) == len(codigos), f"{tabela}: repeated code")
    exigir(all(codigos), f"{tabela}: empty code")


def conferir(pasta: Path) -> int:
    tabelas: dict[str, list[tuple[str, ...]]] = {}
    problemas = 0
    for tabela, larguras in LAYOUTS.items():
        caminho = pasta / f"{tabela}.txt"
        try:
            tabelas[tabela] = ler_tabela(caminho, larguras)
            exigir(len(tabelas[tabela]) > 0, f"{tabela}: no rows")
        except (ErroTabela, Falha, OSError, UnicodeDecodeError) as erro:
            print(f"FAIL {erro}")
            problemas += 1

    def checar(nome: str, funcao) -> None:
        nonlocal problemas
        try:
            funcao()
        except Falha as erro:
            print(f"FAIL {nome}: {erro}")
            problemas += 1
        except KeyError as erro:
            print(f"FAIL {nome}: table {erro} could not be read")
            problemas += 1

    def codigos_exigidos() -> None:
        for tabela, codigos in CODIGOS_EXIGIDOS.items():
            presentes = {linha[0] for linha in tabelas[tabela]}
            faltam = [c for c in codigos if c not in presentes]
            exigir(not faltam, f"{tabela}: missing codes {faltam}")

    def codigos_unicos() -> None:
        for tabela in LAYOUTS:
            if tabela not in ("Municipios", "Ceps", "OcupPrincipal2"):
                conferir_codigos_unicos(tabela, tabelas[tabela])

    def ufs() -> None:
        exigir([linha[0] for linha in tabelas["UFs"]] == UFS, "UFs: not the 27 UFs in code order")
        exigir(("SP", "São Paulo") in tabelas["UFs"], "UFs: SP is not São Paulo")

    def municipios() -> None:
        linhas = tabelas["Municipios"]
        cabecalhos = [(i, linha) for i, linha in enumerate(linhas) if linha[1] in UFS]
        exigir([linha[1] for _, linha in cabecalhos] == UFS, "Municipios: UF header rows missing or out of order")
        exigir(all(linha[0] == "" for _, linha in cabecalhos), "Municipios: a UF header row has a code")
        exigir(cabecalhos[0][0] == 0, "Municipios: rows before the first UF header")
        codigos = [linha[0] for linha in linhas if linha[1] not in UFS]
        exigir(all(len(c) == 4 and c.isdigit() for c in codigos), "Municipios: a code is not 4 digits")
        exigir(len(set(codigos)) == len(codigos), "Municipios: repeated code")
        # The rows of SP are those between the header "SP" and the next header.
        uf_atual = None
        sp = []
        for codigo, nome in linhas:
            if nome in UFS:
                uf_atual = nome
            elif uf_atual == "SP":
                sp.append((codigo, nome))
        exigir(("7107", "São Paulo") in sp, "Municipios: São Paulo is not 7107 under SP")
        exigir(("9701", "Brasília") in linhas, "Municipios: Brasília is not 9701")

    def ceps() -> None:
        municipios = {linha[0] for linha in tabelas["Municipios"] if linha[0]}
        vistos = set()
        for codigo, inicial, final in tabelas["Ceps"]:
            exigir(codigo in municipios, f"Ceps: municipality {codigo} not in Municipios")
            exigir(len(inicial) == 8 and len(final) == 8 and inicial.isdigit() and final.isdigit(),
                   f"Ceps: bad range {inicial}-{final}")
            exigir(int(inicial) <= int(final), f"Ceps: empty range {inicial}-{final}")
            vistos.add(codigo)
        exigir(vistos == municipios, "Ceps: municipalities without a range")
        exigir(any(c == "7107" and int(i) <= 1310100 <= int(f) for c, i, f in tabelas["Ceps"]),
               "Ceps: 01310-100 is not in São Paulo")

    def ocupacoes() -> None:
        pais = {linha[0] for linha in tabelas["OcupPrincipal1"]}
        proprios = [linha[1] for linha in tabelas["OcupPrincipal2"]]
        exigir(len(set(proprios)) == len(proprios), "OcupPrincipal2: repeated code")
        for pai, proprio, _ in tabelas["OcupPrincipal2"]:
            exigir(pai in pais, f"OcupPrincipal2: {proprio} under unknown group {pai}")
        exigir(pais == {linha[0] for linha in tabelas["OcupPrincipal2"]}, "OcupPrincipal1: a group without children")

    def bancos_debito() -> None:
        bancos = dict(tabelas["Bancos"])
        for codigo, nome in tabelas["BancosDebito"]:
            exigir(bancos.get(codigo) == nome, f"BancosDebito: {codigo} not in Bancos with the same name")

    def numericos() -> None:
        # Codes that the delivery file writes in numeric fields.
        for tabela in ("TipoBens", "TipoPagamentos", "TipoBensAR", "TipoAtividadesRurais", "Paises", "Bancos"):
            exigir(all(linha[0].isdigit() for linha in tabelas[tabela]), f"{tabela}: a code is not numeric")

    def logradouros() -> None:
        exigir(all(linha[1] == "" for linha in tabelas["TipoLogradouros"]), "TipoLogradouros: column 2 not blank")
        exigir(("RUA", "") in tabelas["TipoLogradouros"], "TipoLogradouros: RUA missing")

    for nome, funcao in (("required codes", codigos_exigidos), ("unique codes", codigos_unicos), ("UFs", ufs),
                         ("Municipios", municipios), ("Ceps", ceps), ("occupations", ocupacoes),
                         ("BancosDebito", bancos_debito), ("numeric codes", numericos),
                         ("TipoLogradouros", logradouros)):
        checar(nome, funcao)

    for tabela in LAYOUTS:
        if tabela in tabelas:
            print(f"  {tabela + '.txt':26} {len(tabelas[tabela]):6d} rows  record length {sum(LAYOUTS[tabela]) + 1}")
    print("OK" if problemas == 0 else f"{problemas} problem(s)")
    return 0 if problemas == 0 else 1


def main(argv: list[str]) -> int:
    pasta = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parent.parent / "data" / "tables"
    return conferir(pasta)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
