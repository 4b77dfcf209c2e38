BENCHMARK PLANT               
12-23-2026
08:00:00
 6 
 6 
 1 
 2500 
 100 
 50 
 18 
B
FIRE PUMP                     
 1 
 2 
 200 
C
CHILLER                       
 1 
 2 
 150 
B
COOLING TOWER                 
 2 
 1 
 150 
C
AIR COMPRESSOR                
 2 
 1 
 125 
B
BOILER FEED                   
 2 
 1 
 125 
D
SUPPLY FAN                    
 3 
 1 
 100 
C
RETURN FAN                    
 3 
 1 
 100 
B
SEWAGE LIFT                   
 3 
 1 
 100 
D
ELEVATOR 1                    
 3 
 1 
 75 
C
ELEVATOR 2                    
 4 
 1 
 75 
D
DOMESTIC WATER                
 4 
 1 
 60 
C
CONDENSER PUMP                
 4 
 1 
 60 
D
HOT WATER PUMP                
 4 
 1 
 50 
C
EXHAUST FAN                   
 5 
 1 
 50 
E
SMOKE FAN                     
 5 
 1 
 40 
D
JOCKEY PUMP                   
 5 
 1 
 40 
E
SUMP PUMP                     
 5 
 1 
 30 
F
KITCHEN HOOD                  
 5 
 1 
 25 
