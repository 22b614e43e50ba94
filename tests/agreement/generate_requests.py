#!/usr/bin/env python3
"""Writes batch-runner requests for every function, drawn from a seeded
generator, for comparing two builds of the runner answer by answer.

    generate_requests.py [COUNT] [SEED] > requests.jsonl

Besides ordinary trading inputs it aims at the places where two builds could
part: decimal texts on either side of a rounding halfway point, at the edges
of the double range and far beyond it, hexadecimal doubles of every
exponent, decimals whose 15th significant digit is a tie, malformed texts and
malformed requests.
"""
import json
import math
import random
import struct
import sys
from decimal import Decimal, getcontext

getcontext().prec = 1200

ERAS = ["令和", "平成", "昭和", "大正", "明治"]
PATTERNS = ["##0.##0", "#####0.#0", "###,##0", "0.######0", "##0.######0"]
EDGE_TEXTS = [
    "", " ", ".", "-", "+", "e5", "1e", "1e+", "1E-", "1D2", "1d-2", "1.2.3", "1,234", "1,,2",
    ",1", "12.", ".5", "-.5", "007", "1 2", "2 .5", " 5 ", "\t7\t", "1\n2", "0x10", "&H10",
    "inf", "-inf", "nan", "infinity", "1e400", "-1e400", "1e-310", "1e-400", "0e999999",
    "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308",
    "2.4703282292062327e-324", "2.4703282292062328e-324", "4.9406564584124654e-324",
    "9007199254740993", "9007199254740993.000000000000001", "922337203685477.5807",
    "922337203685477.625", "-922337203685477.5808", "１２", "1２", "12a", "abc", "--5", "+-5",
    "1e99999999999999999999", "1e-99999999999999999999", "0." + "0" * 400 + "1",
    "1" * 400, "9" * 330 + "e-20", "0.0001", "-0.0001", "-0", "0", "100.0001", "-10",
]
HEX_EDGES = [
    "0x1p-1074", "0x1p-1075", "0x1.8p-1075", "0x1p-1076", "0x1p1023", "0x1p1024",
    "0x1.fffffffffffff7p1023", "0x1.fffffffffffff8p1023", "0x1.00000000000008p0",
    "0x1.000000000000080000001p0", "0x1.00000000000018p0", "0x.8p1", "0x1.", "0x1p", "0x1p+",
    "0x", "0xg", "0x 1", "-0x0p+0", "+0x1p3", "0X1P3", "0x0x1", "-0x-1", "0xinf", "-nan",
    "0x1p99999999999999999999", "0x1p-99999999999999999999", "0x0.0000000000001p-1022",
]


def double_from_bits(bits):
    return struct.unpack("<d", struct.pack("<Q", bits))[0]


def any_double(rng):
    """A finite double of any exponent, subnormals included."""
    while True:
        x = double_from_bits(rng.getrandbits(64))
        if math.isfinite(x):
            return x


def plain_decimal(rng, low=-6, high=8, decimals=None):
    """A decimal text of the kind typed into the fields."""
    digits = rng.randint(low, high)
    if decimals is None:
        decimals = rng.choice([0, 0, 1, 2, 3, 4, 6, 9])
    whole = str(rng.randint(0, 10 ** max(digits, 0))) if digits > 0 else "0"
    text = whole
    if decimals:
        text += "." + "".join(rng.choice("0123456789") for _ in range(decimals))
    return text


def halfway_text(rng):
    """The exact decimal of the midpoint between two neighbouring doubles,
    or a hair either side of it."""
    x = abs(any_double(rng)) if rng.random() < 0.3 else rng.uniform(0, 10 ** rng.randint(0, 20))
    if x == 0 or not math.isfinite(x) or x >= 1.7e308:
        x = 1.5
    up = math.nextafter(x, math.inf)
    mid = (Decimal(x) + Decimal(up)) / 2
    text = format(mid, "f")
    nudge = rng.choice(["", "", "0000000001", "-"])
    if nudge == "-":
        return format(mid - Decimal(10) ** (mid.adjusted() - 60), "f")
    if nudge and "." not in text:
        text += "."
    return text + nudge


def tie_at_fifteen_digits(rng):
    """A double whose exact decimal has a 5 right after the 15th significant
    digit: the display's rounding and the conversion's must agree on it."""
    whole = rng.randint(10 ** 14, 10 ** 15 - 1)
    value = whole * 10 + 5  # 16 digits ending in 5, exact below 2^53
    scale = rng.choice([0, 0, -1, -2, -3, -4, 1, 2])
    return value * 10.0 ** scale if scale >= 0 else value / 10 ** -scale


def messy_number_text(rng):
    """Number texts of every shape the readers take apart."""
    kind = rng.random()
    if kind < 0.15:
        return rng.choice(EDGE_TEXTS)
    if kind < 0.3:
        return halfway_text(rng)
    if kind < 0.45:
        x = any_double(rng)
        return rng.choice([repr(x), "%.17g" % x, "%.15g" % x, "%.25e" % x])
    parts = []
    if rng.random() < 0.3:
        parts.append(rng.choice("+-"))
    parts.append("".join(rng.choice("0123456789") for _ in range(rng.randint(0, 25))))
    if rng.random() < 0.6:
        parts.append(".")
        parts.append("".join(rng.choice("0123456789") for _ in range(rng.randint(0, 25))))
    if rng.random() < 0.5:
        parts.append(rng.choice("eEdD"))
        if rng.random() < 0.5:
            parts.append(rng.choice("+-"))
        parts.append(str(rng.randint(0, 400)))
    text = "".join(parts)
    for _ in range(rng.choice([0, 0, 0, 1, 2])):
        at = rng.randint(0, len(text))
        text = text[:at] + rng.choice([" ", "\t", "\n", ",", ".", "x", "e", "-"]) + text[at:]
    return text


def double_argument(rng):
    """A double for toMoney and formatPattern, as "%a" or as a decimal."""
    kind = rng.random()
    if kind < 0.08:
        return rng.choice(HEX_EDGES + ["inf", "-inf", "nan", "", "abc", "1e", "--5", " 1"])
    if kind < 0.25:
        x = tie_at_fifteen_digits(rng)
    elif kind < 0.45:
        x = any_double(rng)
    elif kind < 0.75:
        x = float(plain_decimal(rng, -4, 16)) * rng.choice([1, 1, -1])
        if rng.random() < 0.3:  # halves of the last place money or the display keeps
            x += rng.choice([0.5, 0.05, 0.005, 0.0005, 0.00005, 0.00025]) * rng.choice([1, -1])
    else:
        x = rng.uniform(-1, 1) * 10 ** rng.randint(-12, 20)
    if rng.random() < 0.7:
        return x.hex()
    return rng.choice([repr(x), "%.17g" % x])


def random_pattern(rng):
    if rng.random() < 0.7:
        return rng.choice(PATTERNS)
    return "".join(rng.choice("##00,.") for _ in range(rng.randint(0, 12)))


def field(rng, typical):
    """A field's text: mostly a typical value, sometimes anything."""
    kind = rng.random()
    if kind < 0.85:
        return typical()
    if kind < 0.82:
        return ""
    if kind < 0.9:
        return "-" + typical()
    return messy_number_text(rng)


def price(rng):
    return plain_decimal(rng, 1, 6, rng.choice([0, 1, 2, 3, 4]))


def prices(rng):
    """A purchase and a sale price, mostly a sale a little above the purchase."""
    purchase = price(rng)
    if rng.random() < 0.2:
        return purchase, price(rng)
    sale = float(purchase or 0) * (1 + rng.uniform(-0.05, 0.4))
    return purchase, "%.*f" % (rng.choice([0, 1, 2, 3, 4]), sale)


def rate(rng):
    return plain_decimal(rng, 0, 2, rng.choice([0, 1, 2, 3]))


def decimal_between(rng, low, high):
    return "%.*f" % (rng.choice([0, 1, 2, 4, 7]), rng.uniform(low, high))


def wanted(rng):
    """A target yield and a tick: mostly a yield a bond gives and a tick a desk uses."""
    target = field(rng, lambda: "%.*f" % (rng.choice([0, 1, 2, 3, 4]), rng.uniform(-3, 40)))
    tick = rng.choice(["", "1", "0.1", "0.01", "0.001"]) if rng.random() < 0.95 else messy_number_text(rng)
    return [target, tick]


def with_odd_ones(rng, texts):
    """The fields' texts, one of them now and then empty, negative or anything."""
    return [field(rng, lambda text=text: text) for text in texts]


# Newest first: name, first day, Gregorian year of its year 1.
ERA_STARTS = [("令和", (2019, 5, 1), 2019), ("平成", (1989, 1, 8), 1989),
              ("昭和", (1926, 12, 25), 1926), ("大正", (1912, 7, 30), 1912),
              ("明治", (1, 1, 1), 1868)]


def era_form(year, month, day):
    for name, first, first_year in ERA_STARTS:
        if (year, month, day) >= first:
            return [name, str(year - first_year + 1), str(month), str(day)]


def era_date_pair(rng):
    """Two dates as the lists give them, mostly the second after the first."""
    def day_in(year):
        month = rng.randint(1, 12)
        last = 29 if month == 2 else 30 if month in (4, 6, 9, 11) else 31
        return year, month, rng.randint(1, last if rng.random() < 0.95 else 31)
    start = day_in(rng.randint(1868, 2075))
    end = day_in(start[0] + rng.choice([0, 0, 1, 2, 5, 10, 30, 100, -1]))
    pair = era_form(*start) + era_form(*end)
    if rng.random() < 0.1:
        pair = era_date(rng) + era_date(rng)
    return pair


def era_date(rng):
    def pick(entries):
        return rng.choice(entries) if rng.random() < 0.97 else rng.choice(["----", "", "0", "元", "x"])
    return [pick(ERAS), pick([str(n) for n in range(1, 65)]),
            pick([str(n) for n in range(1, 13)]), pick([str(n) for n in range(1, 32)])]


def iso_day(rng):
    if rng.random() < 0.1:
        return rng.choice(["2019-5-1", "2019-02-29", "+019-02-01", "", "2019-13-01", "２０１９-05-01",
                           "2000-02-29", "1900-02-29", "1868-01-01", "2083-01-01", "0000-01-01"])
    year = rng.randint(1700, 2150)
    return "%04d-%02d-%02d" % (year, rng.randint(1, 12), rng.randint(1, 31))


def request(rng):
    fn = rng.choice([
        "leadingNumber", "strictNumber", "toMoney", "formatPattern", "couponYields",
        "eraDateText", "remainingPeriod", "todayInEraForm", "afterTaxPrice",
        "simpleDiscountYield", "compoundDiscountYield", "couponPriceForYield",
        "simpleDiscountPriceForYield", "compoundDiscountPriceForYield",
    ])
    if fn in ("leadingNumber", "strictNumber"):
        args = [messy_number_text(rng)]
    elif fn == "toMoney":
        args = [double_argument(rng)]
    elif fn == "formatPattern":
        args = [double_argument(rng), random_pattern(rng)]
    elif fn == "couponYields":
        purchase, sale = prices(rng)
        args = with_odd_ones(rng, [rate(rng), purchase, sale, decimal_between(rng, 0, 20),
                                   rng.choice(["", "0", rate(rng)])])
    elif fn == "eraDateText":
        args = era_date(rng)
    elif fn == "remainingPeriod":
        args = era_date_pair(rng)
    elif fn == "todayInEraForm":
        args = [iso_day(rng)]
    elif fn == "afterTaxPrice":
        args = with_odd_ones(rng, list(prices(rng)) + [rate(rng)])
    elif fn == "simpleDiscountYield":
        args = with_odd_ones(rng, list(prices(rng)) + [decimal_between(rng, 0, 365), rate(rng)])
    elif fn == "couponPriceForYield":
        args = with_odd_ones(rng, [rate(rng), price(rng), decimal_between(rng, 0, 20),
                                   rng.choice(["", "0", rate(rng)])]) + wanted(rng)
    elif fn == "simpleDiscountPriceForYield":
        args = with_odd_ones(rng, [price(rng), decimal_between(rng, 0, 365), rate(rng)]) + wanted(rng)
    elif fn == "compoundDiscountPriceForYield":
        args = with_odd_ones(rng, [price(rng), decimal_between(rng, 1, 5), rate(rng)]) + wanted(rng)
    else:
        args = with_odd_ones(rng, list(prices(rng)) + [decimal_between(rng, 1, 5), rate(rng)])
    return json.dumps({"fn": fn, "args": args}, ensure_ascii=False)


MALFORMED = [
    "not json", "{", "[]", "{}", '{"fn":1}', '{"fn":"nothing","args":[]}',
    '{"fn":"toMoney"}', '{"fn":"toMoney","args":[1]}', '{"fn":"toMoney","args":"1"}',
    '{"fn":"couponYields","args":["1","2"]}', '{"fn":"leadingNumber","args":["\\u0000 1"]}',
    '{"fn":"eraDateText","args":["\\ud800","1","1","1"]}', "   ", "\t",
]


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 20000
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    rng = random.Random(seed)
    out = sys.stdout.buffer
    for i in range(count):
        if i % 200 == 0:
            out.write(rng.choice(MALFORMED).encode() + b"\n")
        elif i % 997 == 0:
            out.write(b'{"fn":"leadingNumber","args":["\xff\xfe 1"]}\n')  # not UTF-8
        else:
            out.write(request(rng).encode() + b"\n")


if __name__ == "__main__":
    main()
