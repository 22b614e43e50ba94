"use strict";
// Every page's worked examples: the texts typed into its fields (a field
// typed as "" is emptied), the dates chosen in its lists, the button that
// runs it and what its results then show.
const { startLists, endLists } = require("./page");

const examples = [
  {
    name: "coupon, no tax",
    tab: "利付債",
    typed: { txtRate: "2.0", txtMoneykai: "98.5", txtMoneyuri: "100", zanzonkikan: "5", zeikinRate: "" },
    run: "Command10",
    shows: { tiyokuri: "2.030", rimawari: "2.335" },
  },
  {
    name: "coupon, tax 20",
    tab: "利付債",
    typed: { txtRate: "2.0", txtMoneykai: "98.5", txtMoneyuri: "100", zanzonkikan: "5", zeikinRate: "20" },
    run: "Command10",
    shows: { tiyokuri: "1.624", rimawari: "1.928" },
  },
  {
    name: "short discount, tax 18",
    tab: "一年以内割引債",
    typed: { txtMoneykai1: "9850", zeikinRate1: "18", txtMoneyuri1: "10000", zanzonkikan1: "180" },
    run: "Command12",
    shows: { zeibikigo1: "9877.0", rimawari1: "2.525" },
  },
  {
    name: "short discount, no tax",
    tab: "一年以内割引債",
    typed: { txtMoneykai1: "99.5", zeikinRate1: "", txtMoneyuri1: "100", zanzonkikan1: "90" },
    run: "Command12",
    shows: { zeibikigo1: "99.50", rimawari1: "2.038" },
  },
  {
    name: "long discount, 3 years",
    tab: "一年超割引債",
    typed: { zeikinRate2: "", txtMoneykai2: "9000", txtMoneyuri2: "10000", zanzonkikan2: "3" },
    run: "Command15",
    shows: { zeibikigo2: "9000.0", rimawari2: "3.574" },
  },
  {
    name: "long discount, tax 18",
    tab: "一年超割引債",
    typed: { zeikinRate2: "18", txtMoneykai2: "85", txtMoneyuri2: "100", zanzonkikan2: "4" },
    run: "Command15",
    shows: { zeibikigo2: "87.70", rimawari2: "3.335" },
  },
  {
    name: "long discount, a yield on a multiple of 0.001",
    tab: "一年超割引債",
    typed: { zeikinRate2: "", txtMoneykai2: "100", txtMoneyuri2: "101.78", zanzonkikan2: "2" },
    run: "Command15",
    shows: { zeibikigo2: "100.0", rimawari2: "0.885" },
  },
  {
    name: "remaining period",
    tab: "残存期間",
    dates: [
      [startLists, ["平成", "14", "3", "21"]],
      [endLists, ["平成", "19", "3", "20"]],
    ],
    run: "Command1",
    shows: { nisuu: "1,825", nensuu: "4", nokorinisuu: "364", zanzon: "0.9972602", zanzonkikanText: "4.9972602" },
  },
];

module.exports = { examples };
