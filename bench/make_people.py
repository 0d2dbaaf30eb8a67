#!/usr/bin/env python3
"""Writes N generated people as CSV rows (first,middle,surname,day,month,year) to stdout."""
import random
import sys

FIRST = ["Jan", "Petr", "Pavel", "Jiří", "Tomáš", "Eva", "Jana", "Marie", "Lucie", "Kateřina", "Zdeněk",
         "Věra", "Šárka", "Ondřej", "Řehoř", "Dagmar", "Ludmila", "Václav", "Žofie", "Ťapka"]
MIDDLE = ["", "", "", "Maria", "Josef", "Anna", "Karel"]
SURNAME = ["Novák", "Svobodová", "Dvořák", "Černý", "Procházka", "Kučerová", "Veselý", "Horák",
           "Němcová", "Marek", "Pospíšil", "Hájková", "Jelínek", "Růžička", "Beneš", "Fiala", "Sedláček"]

def main():
    n = int(sys.argv[1]) if len(sys.argv) > 1 else 1000000
    rnd = random.Random(1970)
    out = sys.stdout
    rows = []
    for _ in range(n):
        rows.append("%s,%s,%s,%d,%d,%d\n" % (rnd.choice(FIRST), rnd.choice(MIDDLE), rnd.choice(SURNAME),
                                            rnd.randint(1, 31), rnd.randint(1, 12), rnd.randint(1900, 2026)))
        if len(rows) >= 10000:
            out.write("".join(rows))
            rows.clear()
    out.write("".join(rows))

if __name__ == "__main__":
    main()
